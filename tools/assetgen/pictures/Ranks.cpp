// The rank pictures: the side panel's badges "Images\Border\<Rank>.jpg" (156 x 67, ranks 10
// to 1; the lowest rank's badge is part of the border), the announcements of a new rank
// "Images\Rank\<Rank>.jpg" (300 x 200, drawn over the board's middle) with their OK button,
// and that button's lit and pressed looks "Images\Rank\OkL.jpg" and "OkP.jpg".

#include <string>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "pictures/EndPanelFrame.h"
#include "pictures/RankArt.h"

namespace assetgen {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;
// The OK button: x 118 to 181, y 156 to 196 of the announcement.
constexpr style::Rect kOk{118, 156, 64, 41};
constexpr int kLowestAnnounced = 10;  // an announcement is always a rise
// The new title, centred between the medallion's aura (x 110) and the frame, at one size for
// all.
constexpr double kTitleCentre = 196.0;
constexpr double kTitleRoom = 166.0;
constexpr double kTitleSize = 24.0;

style::TextStyle TitleStyle() {
  style::TextStyle title;
  title.font = style::Font::SerifCondensedBold;
  title.size = kTitleSize;
  title.fill = style::kTitle;
  title.edgeWidth = 3;
  title.shadow = 2;
  return title;
}

// Ends the program unless every title fits between the medallion and the frame.
void CheckAnnouncementTitles(cairo_t* cr) {
  const style::TextStyle title = TitleStyle();
  for (int rank = 1; rank <= kLowestAnnounced; ++rank) {
    const double width = style::TextWidth(cr, ranks::Title(rank), title.font, title.size) +
                         title.edgeWidth + title.shadow;
    if (width > kTitleRoom) {
      Fail(std::string("ranks: the announcement's title ") + ranks::Title(rank) + " is " +
           std::to_string(width) + " pixels wide, it has room for " + std::to_string(kTitleRoom));
    }
  }
}

void DrawAnnouncement(cairo_t* cr, int rank, style::ButtonLook okLook) {
  endpanel::DrawFrame(cr, kWidth, kHeight);
  style::TextStyle heading;
  heading.font = style::Font::SerifBold;
  heading.size = 20;
  heading.fill = style::kGoldLight;
  style::DrawText(cr, kWidth / 2.0, 36, "A NEW RANK!", heading, style::Align::Centre);
  ranks::DrawMedallion(cr, rank, 66, 98, 34);
  style::TextStyle small;
  small.font = style::Font::Serif;
  small.size = 13;
  small.fill = style::kInk;
  small.edgeWidth = 0;
  small.shadow = 1;
  style::DrawText(cr, kTitleCentre, 78, "You are now", small, style::Align::Centre);
  style::DrawText(cr, kTitleCentre, 110, ranks::Title(rank), TitleStyle(), style::Align::Centre);
  // There is nothing above the best rank to rise to.
  style::DrawText(cr, kTitleCentre, 134,
                  rank == 1 ? "The highest rank of all!" : "Keep playing to rise higher", small,
                  style::Align::Centre);
  style::DrawButton(cr, kOk, okLook, "OK", 17);
}

Picture Announcement(int rank, style::ButtonLook okLook) {
  Picture picture(kWidth, kHeight);
  Context cr = picture.Draw();
  DrawAnnouncement(cr.get(), rank, okLook);
  return picture;
}

void WriteRanks(Output& output) {
  {
    Picture scratch(1, 1);
    Context cr = scratch.Draw();
    ranks::CheckBadgeTitles(cr.get());
    CheckAnnouncementTitles(cr.get());
  }
  for (int rank = 1; rank <= kLowestAnnounced; ++rank) {
    Picture badge(ranks::kBadgeWidth, ranks::kBadgeHeight);
    {
      Context cr = badge.Draw();
      // The badge replaces the frame's inside, so it needs a ground of its own under its panel.
      SetSource(cr.get(), style::kNight);
      cairo_paint(cr.get());
      ranks::DrawBadge(cr.get(), rank);
    }
    const std::string name = ranks::FileName(rank);
    output.Jpeg("Images\\Border\\" + name + ".jpg", badge);
    output.Jpeg("Images\\Rank\\" + name + ".jpg", Announcement(rank, style::ButtonLook::Normal));
  }
  // The button's ground is the same in every announcement, so one rank serves for the crops.
  for (style::ButtonLook look : {style::ButtonLook::Lit, style::ButtonLook::Pressed}) {
    const Picture crop =
        Announcement(1, look).Crop(static_cast<int>(kOk.x), static_cast<int>(kOk.y),
                                   static_cast<int>(kOk.w), static_cast<int>(kOk.h));
    output.Jpeg(look == style::ButtonLook::Lit ? "Images\\Rank\\OkL.jpg" : "Images\\Rank\\OkP.jpg",
                crop);
  }
}

const bool kRegistered = RegisterFamily("ranks", &WriteRanks);

}  // namespace

}  // namespace assetgen
