// Code page 864 (ASCII), Arabic (DOS): the character number of each byte X'00' to X'FF',
// 0 where the byte has no character.
// The published mapping of code page 864 with the Arabic letters themselves (707 to 764) where it has
// their isolated forms (and yeh with hamza above at its initial form X'C6'); the other letter forms and
// the lam-alef ligatures keep numbers of their own (1838 to 1953, FEH, QAF, NOON and LAM at X'E1', X'E2',
// X'E6', X'E4' as 1911, 1915, 1931, 1923), the FEH isolated form at X'BA' is 770 and X'EC' is 1927. The
// percent sign at X'25', the bullet operator (1188) at X'82', sharp s at X'90', o with stroke at X'92',
// 1976 at X'9F', the no-break space at X'FF'; X'A0', X'9B', X'9C', X'A6', X'A7' unmapped. 251 mapped
// bytes.
#include "codepages/tables/CharacterTables.h"

namespace quillmark::tables {

const CharacterTable cp864 = {
    //          x0    x1    x2    x3    x4    x5    x6    x7    x8    x9    xA    xB    xC    xD    xE    xF
    /* 0x */     1,    2,    3,    4,    5,    6,    7,    8,    9,   10,   11,   12,   13,   14,   15,   16,
    /* 1x */    17,   18,   19,   20,   21,   22,   23,   24,   25,   26,   27,   28,   29,   30,   31,   32,
    /* 2x */    66,   67,   68,   69,   70,   71,   72,   73,   74,   75,   76,   77,   78,   79,   80,   81,
    /* 3x */    82,   83,   84,   85,   86,   87,   88,   89,   90,   91,   92,   93,   94,   95,   96,   97,
    /* 4x */    98,   99,  100,  101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,  113,
    /* 5x */   114,  115,  116,  117,  118,  119,  120,  121,  122,  123,  124,  125,  126,  127,  128,  129,
    /* 6x */   130,  131,  132,  133,  134,  135,  136,  137,  138,  139,  140,  141,  142,  143,  144,  145,
    /* 7x */   146,  147,  148,  149,  150,  151,  152,  153,  154,  155,  156,  157,  158,  159,  160,   33,
    /* 8x */   177,  184, 1188, 1190, 1505, 1392, 1394, 1452, 1428, 1436, 1420, 1444, 1408, 1404, 1412, 1416,
    /* 9x */   224, 1192,  249,  178,  190,  189, 1211,  172,  188, 1948, 1949,    0,    0, 1952, 1953, 1976,
    /* Ax */     0,  174, 1839,  164,  165, 1840,    0,    0, 1843,  717,  719,  720,  707,  721,  722,  723,
    /* Bx */   755,  756,  757,  758,  759,  760,  761,  762,  763,  764,  770,  708,  728,  729,  730,  709,
    /* Cx */   163,  710,  711,  712,  713, 1903,  715,  716, 1846,  718, 1852, 1856, 1860, 1864, 1868,  724,
    /* Dx */   725,  726,  727, 1880, 1884, 1888, 1892,  732,  733, 1904, 1908,  167,  173,  248,  216,  734,
    /* Ex */   736, 1911, 1915, 1920, 1923, 1928, 1931, 1936,  744,  745, 1944,  731, 1927, 1907,  735,  741,
    /* Fx */  1838,  753,  742,  743, 1937, 1941, 1943,  737,  738, 1946, 1947,  740,  739,  746, 1507,  161,
};

} // namespace quillmark::tables
