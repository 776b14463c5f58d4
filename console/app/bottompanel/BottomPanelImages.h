#pragma once

// The bottom panel's 16 x 16 images: a golden key, with a yellow warning triangle (no session)
// or a green check mark (session open) laid over its lower right.

// clang-format off
static const char* const kKeyXpm[] = {
    "16 16 4 1",
    "  c None",
    ". c #6B4B00",
    "o c #D9A520",
    "y c #F7DD7A",
    "  ....          ",
    " .oyyo.         ",
    ".oy..yo.        ",
    ".o.  .o.........",
    ".o.  .oyyyyyyyy.",
    ".oy..yo.........",
    " .oyyo.  .o..o. ",
    "  ....   ...... ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
};

// 9 x 8, placed at (7, 8).
static const char* const kWarningXpm[] = {
    "9 8 3 1",
    "  c None",
    "k c #202020",
    "w c #FFD400",
    "    k    ",
    "   kwk   ",
    "  kwkwk  ",
    "  kwkwk  ",
    " kwwkwwk ",
    " kwwwwwk ",
    "kwwwkwwwk",
    "kkkkkkkkk",
};

// 8 x 6, placed at (8, 8).
static const char* const kCheckXpm[] = {
    "8 6 3 1",
    "  c None",
    "g c #22A84A",
    "G c #0E6A2A",
    "      gG",
    "     gG ",
    "    gG  ",
    "G  gG   ",
    "gGgG    ",
    " gG     ",
};
// clang-format on
