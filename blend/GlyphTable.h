// Where each glyph of the font sheet "Images\Letters\1.bmp" lies: the glyph of code c is
// drawn from sheet row (c - 32) / 16, 22 pixels tall, over exactly these columns, so the
// picture generator keeps all of a glyph's ink inside them.
#pragma once

namespace quellmar::font {

struct GlyphColumns {
  int x;
  int width;
};

inline constexpr int kFirstCode = 32;
inline constexpr int kLastCode = 127;  // the caret
inline constexpr int kGlyphCount = kLastCode - kFirstCode + 1;
inline constexpr int kGlyphsPerRow = 16;
inline constexpr int kRowHeight = 22;
inline constexpr int kSheetWidth = 256;
inline constexpr int kSheetHeight = 132;

// Sixteen glyphs a row, as the sheet lays them out.
// clang-format off
inline constexpr GlyphColumns kGlyphTable[kGlyphCount] = {
    // space ! " # $ % & ' ( ) * + , - . /
    {0, 5}, {18, 9}, {34, 13}, {49, 15}, {66, 13}, {82, 13}, {97, 13}, {114, 7},
    {131, 7}, {150, 7}, {163, 9}, {180, 13}, {194, 8}, {210, 11}, {226, 8}, {243, 9},
    // 0 1 2 3 4 5 6 7 8 9 : ; < = > ?
    {0, 16}, {17, 13}, {33, 14}, {49, 13}, {65, 15}, {81, 15}, {97, 15}, {113, 14},
    {128, 15}, {145, 15}, {162, 10}, {178, 10}, {192, 14}, {209, 14}, {225, 14}, {241, 14},
    // @ A B C D E F G H I J K L M N O
    {1, 14}, {17, 15}, {33, 14}, {48, 16}, {65, 14}, {80, 15}, {98, 13}, {111, 16},
    {128, 15}, {148, 8}, {162, 13}, {176, 16}, {194, 13}, {208, 16}, {225, 15}, {241, 15},
    // P Q R S T U V W X Y Z [ \ ] ^ _
    {0, 15}, {16, 15}, {33, 14}, {49, 14}, {65, 15}, {81, 14}, {96, 14}, {112, 16},
    {129, 15}, {145, 14}, {161, 14}, {179, 8}, {195, 9}, {213, 8}, {226, 12}, {243, 12},
    // ` a b c d e f g h i j k l m n o
    {3, 8}, {17, 15}, {32, 13}, {49, 13}, {64, 13}, {81, 13}, {99, 12}, {113, 13},
    {128, 12}, {148, 8}, {163, 10}, {177, 14}, {196, 8}, {208, 16}, {226, 12}, {242, 13},
    // p q r s t u v w x y z { | } ~ caret
    {1, 14}, {17, 14}, {34, 11}, {50, 11}, {66, 12}, {82, 12}, {98, 12}, {112, 14},
    {130, 12}, {146, 13}, {162, 12}, {179, 10}, {196, 6}, {212, 10}, {225, 14}, {244, 6},
};
// clang-format on

inline constexpr const GlyphColumns& Glyph(int code) { return kGlyphTable[code - kFirstCode]; }
inline constexpr int GlyphTop(int code) {
  return kRowHeight * ((code - kFirstCode) / kGlyphsPerRow);
}

// The sheet's blank pixel lies in the space, its reference pixel in the stem of "!".
inline constexpr int kBlankX = 1;
inline constexpr int kBlankY = 1;
inline constexpr int kReferenceX = 21;
inline constexpr int kReferenceY = 10;

}  // namespace quellmar::font
