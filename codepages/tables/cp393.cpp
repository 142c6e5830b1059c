// Code page 393 (EBCDIC), Latin-America Pub.: the character number of each byte X'00' to X'FF',
// 0 where the byte has no character.
// The 147 core positions of code page 037 (controls, space, ASCII punctuation, letters, digits) and 13
// national characters; every other byte unmapped. As code page 284 at every byte it maps, except X'4A'
// (cent sign) and X'5A' (exclamation mark). 160 mapped bytes.
#include "codepages/tables/CharacterTables.h"

namespace quillmark::tables {

const CharacterTable cp393 = {
    //          x0    x1    x2    x3    x4    x5    x6    x7    x8    x9    xA    xB    xC    xD    xE    xF
    /* 0x */     1,    2,    3,    4,   62,   10,   40,   33,   57,   47,   48,   12,   13,   14,   15,   16,
    /* 1x */    17,   18,   19,   20,   63,   39,    9,   41,   25,   26,   52,   49,   29,   30,   31,   32,
    /* 2x */    34,   35,   36,   37,   38,   11,   24,   28,   42,   43,   44,   45,   46,    6,    7,    8,
    /* 3x */    50,   51,   23,   53,   54,   55,   56,    5,   58,   59,   60,   61,   21,   22,   64,   27,
    /* 4x */    66,    0,    0,    0,    0,    0,    0,    0,    0,    0,  163,   80,   94,   74,   77,  158,
    /* 5x */    72,    0,    0,    0,    0,    0,    0,    0,    0,    0,   67,   70,   76,   75,   93,  173,
    /* 6x */    79,   81,    0,    0,    0,    0,    0,    0,    0,    0,  242,   78,   71,  129,   96,   97,
    /* 7x */     0,    0,    0,    0,    0,    0,    0,    0,    0,  130,   92,  210,   98,   73,   95,   68,
    /* 8x */     0,  131,  132,  133,  134,  135,  136,  137,  138,  139,    0,    0,    0,    0,    0,    0,
    /* 9x */     0,  140,  141,  142,  143,  144,  145,  146,  147,  148,    0,    0,    0,    0,    0,    0,
    /* Ax */     0,  169,  149,  150,  151,  152,  153,  154,  155,  156,    0,    0,    0,    0,    0,    0,
    /* Bx */     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    /* Cx */   157,   99,  100,  101,  102,  103,  104,  105,  106,  107,    0,    0,    0,    0,    0,    0,
    /* Dx */   159,  108,  109,  110,  111,  112,  113,  114,  115,  116,    0,    0,    0,    0,    0,    0,
    /* Ex */   126,    0,  117,  118,  119,  120,  121,  122,  123,  124,    0,    0,    0,    0,    0,    0,
    /* Fx */    82,   83,   84,   85,   86,   87,   88,   89,   90,   91,    0,    0,    0,    0,    0,   65,
};

} // namespace quillmark::tables
