// Code page 1255 (ANSI), Windows Hebrew: the character number of each byte X'00' to X'FF',
// 0 where the byte has no character.
// The published Windows-1255 mapping without the euro sign, the modifier circumflex and small tilde, the
// inverted exclamation and question marks, and the Hebrew points and ligatures (X'C0' to X'D8'); the
// currency sign at X'A4', the overline (1068) at X'AF', the double low line (1042) at X'DF'. 205 mapped
// bytes.
#include "codepages/tables/CharacterTables.h"

namespace quillmark::tables {

const CharacterTable cp1255 = {
    //          x0    x1    x2    x3    x4    x5    x6    x7    x8    x9    xA    xB    xC    xD    xE    xF
    /* 0x */     1,    2,    3,    4,    5,    6,    7,    8,    9,   10,   11,   12,   13,   14,   15,   16,
    /* 1x */    17,   18,   19,   20,   21,   22,   23,   24,   25,   26,   27,   28,   29,   30,   31,   32,
    /* 2x */    66,   67,   68,   69,   70,   71,   72,   73,   74,   75,   76,   77,   78,   79,   80,   81,
    /* 3x */    82,   83,   84,   85,   86,   87,   88,   89,   90,   91,   92,   93,   94,   95,   96,   97,
    /* 4x */    98,   99,  100,  101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,  113,
    /* 5x */   114,  115,  116,  117,  118,  119,  120,  121,  122,  123,  124,  125,  126,  127,  128,  129,
    /* 6x */   130,  131,  132,  133,  134,  135,  136,  137,  138,  139,  140,  141,  142,  143,  144,  145,
    /* 7x */   146,  147,  148,  149,  150,  151,  152,  153,  154,  155,  156,  157,  158,  159,  160,   33,
    /* 8x */     0,    0, 1045,  390, 1049, 1055, 1051, 1052,    0, 1056,    0, 1064,    0,    0,    0,    0,
    /* 9x */     0, 1043, 1044, 1047, 1048, 1053, 1038, 1039,    0, 1109,    0, 1065,    0,    0,    0,    0,
    /* Ax */   161,    0,  163,  164,  165,  166,  167,  168,  169,  170,  216,  172,  173,  174,  175, 1068,
    /* Bx */   177,  178,  179,  180,  181,  182,  183,  184,  185,  186,  248,  188,  189,  190,  191,    0,
    /* Cx */     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    /* Dx */     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 1042,
    /* Ex */   680,  681,  682,  683,  684,  685,  686,  687,  688,  689,  690,  691,  692,  693,  694,  695,
    /* Fx */   696,  697,  698,  699,  700,  701,  702,  703,  704,  705,  706,    0,    0, 1033, 1034,    0,
};

} // namespace quillmark::tables
