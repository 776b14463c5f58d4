#pragma once

// The bottom panel's 16 x 16 images: a golden key with a yellow warning triangle (no session)
// and the same key with a green check mark (session open).

// clang-format off
static const char* const kNoSessionXpm[] = {
    "16 16 6 1",
    "  c None",
    ". c #6B4B00",
    "o c #D9A520",
    "y c #F7DD7A",
    "k c #202020",
    "w c #FFD400",
    "  ....          ",
    " .oyyo.         ",
    ".oy..yo.        ",
    ".o.  .o.........",
    ".o.  .oyyyyyyyy.",
    ".oy..yo.........",
    " .oyyo.  .o..o. ",
    "  ....   ...... ",
    "           k    ",
    "          kwk   ",
    "         kwkwk  ",
    "         kwkwk  ",
    "        kwwkwwk ",
    "        kwwwwwk ",
    "       kwwwkwwwk",
    "       kkkkkkkkk",
};

static const char* const kSessionXpm[] = {
    "16 16 6 1",
    "  c None",
    ". c #6B4B00",
    "o c #D9A520",
    "y c #F7DD7A",
    "g c #22A84A",
    "G c #0E6A2A",
    "  ....          ",
    " .oyyo.         ",
    ".oy..yo.        ",
    ".o.  .o.........",
    ".o.  .oyyyyyyyy.",
    ".oy..yo.........",
    " .oyyo.  .o..o. ",
    "  ....   ...... ",
    "              gG",
    "             gG ",
    "            gG  ",
    "        G  gG   ",
    "        gGgG    ",
    "         gG     ",
    "                ",
    "                ",
};
// clang-format on
