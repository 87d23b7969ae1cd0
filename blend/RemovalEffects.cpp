// The light of removals: a removal is over in a few frames, so each removed cell throws
// shards of its colour, a colour remover sends a sweep of light to every gem it takes and a
// bomb's blast rings out over its reach. The effects are noted from the cells that the rules
// have just marked as going and are drawn over the finished board, additively, for about a
// quarter of a second by the tick count. They draw no random numbers and change nothing the
// rules read.
#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "blend/Sheets.h"
#include "blend/SpriteCopy.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

namespace {

constexpr uint32_t kShardsLife = 250;
constexpr uint32_t kSweepTravel = 140;  // the farthest sweep arrives in this time
constexpr uint32_t kSweepLife = 260;
constexpr uint32_t kBlastLife = 300;
constexpr int kShardsPerCell = 7;
constexpr int kFirstState = kFirstRemovalFrame + 1;  // a removed cell after its first frame

uint32_t Hash(uint32_t value) {
  value ^= value >> 16;
  value *= 0x7FEB352Du;
  value ^= value >> 15;
  value *= 0x846CA68Bu;
  value ^= value >> 16;
  return value;
}

// 0 ... 1 from a hash.
float Unit(uint32_t seed, uint32_t salt) {
  return static_cast<float>(Hash(seed * 31u + salt) & 0xFFFF) / 65535.0f;
}

struct Rgb {
  int r, g, b;
};

Rgb Unpack(uint32_t light) {
  return {static_cast<int>((light >> 16) & 0xFF), static_cast<int>((light >> 8) & 0xFF),
          static_cast<int>(light & 0xFF)};
}

uint32_t Pack(Rgb c) {
  return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 |
         static_cast<uint32_t>(c.b);
}

// Toward white by amount of 256.
Rgb Whiten(Rgb c, int amount) {
  return {c.r + (255 - c.r) * amount / 256, c.g + (255 - c.g) * amount / 256,
          c.b + (255 - c.b) * amount / 256};
}

// Adds light to the locked back buffer in either pixel layout, saturating, on the board only.
class LightPainter {
 public:
  LightPainter(const LockedBackBuffer& screen, int bitsPerPixel)
      : pixels_(screen.Pixels()), pitch_(screen.Pitch()), wide_(bitsPerPixel == 32) {}

  // A soft round spot of colour c at strength 0 ... 256, full at its centre and gone at
  // radius.
  void Spot(float cx, float cy, float radius, Rgb c, int strength) {
    if (strength <= 0 || radius <= 0.0f) return;
    if (wide_) {
      SpotIn<uint32_t>(cx, cy, radius, c, strength);
    } else {
      SpotIn<uint16_t>(cx, cy, radius, c, strength);
    }
  }

 private:
  template <typename Pixel>
  static void AddTo(Pixel& p, int r, int g, int b) {
    if constexpr (sizeof(Pixel) == 4) {
      const int pr = std::min(255, static_cast<int>((p >> 16) & 0xFF) + r);
      const int pg = std::min(255, static_cast<int>((p >> 8) & 0xFF) + g);
      const int pb = std::min(255, static_cast<int>(p & 0xFF) + b);
      p = (p & 0xFF000000u) | Pack({pr, pg, pb});
    } else {
      const int pr = std::min(31, (p >> 11) + (r >> 3));
      const int pg = std::min(63, ((p >> 5) & 0x3F) + (g >> 2));
      const int pb = std::min(31, (p & 0x1F) + (b >> 3));
      p = static_cast<Pixel>(pr << 11 | pg << 5 | pb);
    }
  }

  // Row by row over the spot's own span, clipped to the board once per row, in whole pixels
  // around the nearest pixel centre; the fall-off is 1 - d^2 / radius^2 in 1/256 steps.
  template <typename Pixel>
  void SpotIn(float cx, float cy, float radius, Rgb c, int strength) {
    const int x = static_cast<int>(cx), y = static_cast<int>(cy);
    const int reach = static_cast<int>(radius);
    const int r2 = static_cast<int>(radius * radius * 256.0f);  // in 1/256 px^2
    const int64_t scale = (static_cast<int64_t>(strength) << 24) / std::max(r2, 1);
    const int y0 = std::max(kBoardTop, y - reach), y1 = std::min(kBoardBottom - 1, y + reach);
    for (int row = y0; row <= y1; ++row) {
      const int dy = row - y;
      const int rowRest = r2 - 256 * dy * dy;
      if (rowRest <= 0) continue;
      const int half = static_cast<int>(std::sqrt(static_cast<float>(rowRest) / 256.0f));
      const int x0 = std::max(kBoardLeft, x - half), x1 = std::min(kBoardRight - 1, x + half);
      Pixel* line = reinterpret_cast<Pixel*>(pixels_ + static_cast<ptrdiff_t>(row) * pitch_);
      for (int column = x0; column <= x1; ++column) {
        const int dx = column - x;
        const int rest = rowRest - 256 * dx * dx;
        if (rest <= 0) continue;
        const int weight = static_cast<int>((rest * scale) >> 24);
        AddTo(line[column], c.r * weight >> 8, c.g * weight >> 8, c.b * weight >> 8);
      }
    }
  }

  uint8_t* pixels_;
  int pitch_;
  bool wide_;
};

// The colour of a gem as its picture shows it: the mean of its solid pixels, lightened.
uint32_t GemLight(const GameState& s, int value) {
  const BlendSheet& sheet = s.Sheets[GemSheet];
  if (sheet.Height < kSpriteSize * (value + 1) || sheet.Width < kSpriteSize ||
      sheet.Colour.size() < static_cast<size_t>(sheet.Width) * sheet.Height) {
    return 0xFFFFFF;
  }
  long sum[3] = {0, 0, 0};
  long count = 0;
  for (int x = 6; x < 24; ++x) {
    for (int y = 6; y < 24; ++y) {
      const uint32_t p =
          sheet.Colour[static_cast<size_t>(x) * sheet.Height + kSpriteSize * value + y];
      Rgb c = s.BitsPerPixel == 16 ? Rgb{static_cast<int>((p >> 11) & 0x1F) * 255 / 31,
                                         static_cast<int>((p >> 5) & 0x3F) * 255 / 63,
                                         static_cast<int>(p & 0x1F) * 255 / 31}
                                   : Unpack(p);
      sum[0] += c.r;
      sum[1] += c.g;
      sum[2] += c.b;
      ++count;
    }
  }
  const Rgb mean{static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                 static_cast<int>(sum[2] / count)};
  // Stretch the mean so its brightest channel is full, then lighten: the colour stays
  // recognisable and the light reads on dark and bright backgrounds alike.
  const int top = std::max({mean.r, mean.g, mean.b, 1});
  const Rgb full{mean.r * 255 / top, mean.g * 255 / top, mean.b * 255 / top};
  return Pack(Whiten(full, value == kStone ? 120 : 30));
}

struct CellCentre {
  int x, y;
};

CellCentre CentreOf(const GameState& s, int row, int column) {
  return {s.CellX[row][column] + s.SlideOffset[row][column] + kSpriteSize / 2,
          s.CellY[row][column] + s.FallOffset[row][column] + s.BoardDropOffset + kSpriteSize / 2};
}

void DrawShards(LightPainter& light, const RemovalEffect& e, uint32_t age) {
  const float t = static_cast<float>(age) / 1000.0f;
  const float u = static_cast<float>(age) / static_cast<float>(kShardsLife);
  const Rgb colour = Unpack(e.Light);
  const Rgb hot = Whiten(colour, 80);
  // The cell flashes first, then its shards fly out and fade.
  if (age < 90) {
    light.Spot(static_cast<float>(e.X), static_cast<float>(e.Y), 12.0f, hot,
               static_cast<int>(230.0f * (1.0f - static_cast<float>(age) / 90.0f)));
  }
  const int fade = static_cast<int>(256.0f * (1.0f - u) * (1.0f - u * 0.3f));
  for (int k = 0; k < kShardsPerCell; ++k) {
    const float angle = 6.2831853f * (static_cast<float>(k) + Unit(e.Seed, k)) / kShardsPerCell;
    const float speed = 90.0f + 80.0f * Unit(e.Seed, k + 16);
    const float dx = std::cos(angle), dy = std::sin(angle);
    for (int trail = 0; trail < 3; ++trail) {
      const float at = std::max(0.0f, t - 0.012f * static_cast<float>(trail));
      const float distance = 6.0f + speed * at;
      const float x = static_cast<float>(e.X) + dx * distance;
      const float y = static_cast<float>(e.Y) + dy * distance + 90.0f * at * at;
      light.Spot(x, y, trail == 0 ? 3.0f : 2.0f, trail == 0 ? hot : colour, fade >> trail);
    }
  }
}

void DrawSweep(LightPainter& light, const RemovalEffect& e, uint32_t age) {
  const float fx = static_cast<float>(e.FromX), fy = static_cast<float>(e.FromY);
  const float tx = static_cast<float>(e.X), ty = static_cast<float>(e.Y);
  const float distance = std::hypot(tx - fx, ty - fy);
  const float travel =
      50.0f + static_cast<float>(kSweepTravel - 50) * std::min(1.0f, distance / 420.0f);
  const Rgb colour = Unpack(e.Light);
  const Rgb hot = Whiten(colour, 170);
  // A comet with a fading tail runs from the remover to the gem, which then flares.
  for (int trail = 0; trail < 7; ++trail) {
    const float at = static_cast<float>(age) - 9.0f * static_cast<float>(trail);
    if (at < 0.0f || at > travel) continue;
    const float p = at / travel;
    const float eased = 1.0f - (1.0f - p) * (1.0f - p);
    light.Spot(fx + (tx - fx) * eased, fy + (ty - fy) * eased, trail == 0 ? 4.0f : 3.0f,
               trail == 0 ? hot : colour, 250 - 32 * trail);
  }
  const float since = static_cast<float>(age) - travel;
  if (since >= 0.0f && since < 120.0f) {
    light.Spot(tx, ty, 8.0f + since * 0.08f, hot,
               static_cast<int>(240.0f * (1.0f - since / 120.0f)));
  }
}

void DrawBlast(LightPainter& light, const RemovalEffect& e, uint32_t age) {
  const float u = static_cast<float>(age) / static_cast<float>(kBlastLife);
  const float cx = static_cast<float>(e.X), cy = static_cast<float>(e.Y);
  const Rgb fire{255, 190, 90};
  const Rgb white{255, 245, 220};
  if (age < 110) {
    light.Spot(cx, cy, static_cast<float>(e.Reach) * 0.55f, white,
               static_cast<int>(220.0f * (1.0f - static_cast<float>(age) / 110.0f)));
  }
  // The ring runs out to the bomb's reach, thinning and fading.
  const float radius = static_cast<float>(e.Reach) * (1.0f - (1.0f - u) * (1.0f - u));
  const int strength = static_cast<int>(255.0f * (1.0f - u));
  const int samples = std::max(12, static_cast<int>(radius * 6.2831853f / 2.5f));
  for (int k = 0; k < samples; ++k) {
    const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(samples);
    light.Spot(cx + radius * std::cos(angle), cy + radius * std::sin(angle), 4.0f - 1.5f * u,
               k % 2 == 0 ? fire : white, strength);
  }
}

uint32_t LifeOf(const RemovalEffect& e) {
  switch (e.Kind) {
    case SweepEffect: return kSweepLife;
    case BlastEffect: return kBlastLife;
    default: return kShardsLife;
  }
}

}  // namespace

// Cells the rules marked as going reach their first state after one board update; each such
// cell begins its effects now.
void Game::NoteRemovals() {
  RemovalEffects& effects = S.Effects;
  if (!effects.Enabled) return;
  const uint32_t now = P.GetTickCount();
  uint32_t lights[kStone + 1] = {};
  auto lightOf = [&](int value) {
    if (lights[value] == 0) lights[value] = GemLight(S, value);
    return lights[value];
  };
  auto add = [&](const RemovalEffect& e) {
    if (effects.Count < kMaxRemovalEffects) effects.Items[effects.Count++] = e;
  };
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (S.State(row, column) != kFirstState) continue;
      const int value = S.Cell(row, column);
      const auto [x, y] = CentreOf(S, row, column);
      const uint32_t seed = Hash(now * 197u + static_cast<uint32_t>(row * kBoardSize + column));
      if (IsGemOrStone(value)) {
        add({.Kind = ShardsEffect,
             .Start = now,
             .X = x,
             .Y = y,
             .Light = lightOf(value),
             .Seed = seed});
      } else if (IsColourRemover(value)) {
        // A sweep to every gem of the remover's colour that goes with it.
        const int colour = value - kFirstRemover;
        for (int r = 0; r < kBoardSize; ++r) {
          for (int c = 0; c < kBoardSize; ++c) {
            if (S.Cell(r, c) != colour || S.State(r, c) != kFirstState) continue;
            const auto [gx, gy] = CentreOf(S, r, c);
            add({.Kind = SweepEffect,
                 .Start = now,
                 .X = gx,
                 .Y = gy,
                 .FromX = x,
                 .FromY = y,
                 .Light = lightOf(colour),
                 .Seed = seed});
          }
        }
        add({.Kind = BlastEffect,
             .Start = now,
             .X = x,
             .Y = y,
             .Reach = 24,
             .Light = lightOf(colour),
             .Seed = seed});
      } else if (value == kAreaBomb || IsPlainSpecial(value)) {
        const int reach = value == kAreaBomb ? 4 * kSpriteSize + kSpriteSize / 2 : kSpriteSize;
        add({.Kind = BlastEffect,
             .Start = now,
             .X = x,
             .Y = y,
             .Reach = reach,
             .Light = IsPlainSpecial(value) ? 0xFFE0A0u : 0xFFC060u,
             .Seed = seed});
      }
    }
  }
}

// Over the finished board; an effect past its life is dropped.
void Game::DrawRemovalEffects() {
  RemovalEffects& effects = S.Effects;
  if (effects.Count == 0) return;
  const uint32_t now = P.GetTickCount();
  int kept = 0;
  for (int i = 0; i < effects.Count; ++i) {
    const RemovalEffect& e = effects.Items[i];
    if (now - e.Start < LifeOf(e)) effects.Items[kept++] = e;
  }
  effects.Count = kept;
  if (kept == 0) return;
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  LightPainter light(screen, S.BitsPerPixel);
  for (int i = 0; i < effects.Count; ++i) {
    const RemovalEffect& e = effects.Items[i];
    const uint32_t age = now - e.Start;
    switch (e.Kind) {
      case SweepEffect: DrawSweep(light, e, age); break;
      case BlastEffect: DrawBlast(light, e, age); break;
      default: DrawShards(light, e, age); break;
    }
  }
}

}  // namespace quellmar
