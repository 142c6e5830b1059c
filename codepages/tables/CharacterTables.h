// The raw character tables of the registered code pages, one source file per
// code page (cpNNN.cpp beside this header), each constant data.
//
// Every table of the registry is declared here, in registry order, and its
// registry entry (codepages/CodepageList.cpp) holds its address. Each source
// file gives the table as a grid of 16 rows (high half of the byte) by 16
// columns (low half).
//
// Every table holds numbers from 0 to 2013 only, no non-zero number twice, and
// the full stop (80) at exactly one byte, the entry's substitute minus one.
#pragma once

#include "codepages/CodepageInfo.h"

namespace quillmark::tables {

// AddCodepage037
extern const CharacterTable cp037;
// AddCodepages273To297
extern const CharacterTable cp273;
extern const CharacterTable cp274;
extern const CharacterTable cp277;
extern const CharacterTable cp278;
extern const CharacterTable cp280;
extern const CharacterTable cp281;
extern const CharacterTable cp284;
extern const CharacterTable cp285;
extern const CharacterTable cp290;
extern const CharacterTable cp297;
// AddCodepages382To395
extern const CharacterTable cp382;
extern const CharacterTable cp385;
extern const CharacterTable cp386;
extern const CharacterTable cp387;
extern const CharacterTable cp388;
extern const CharacterTable cp389;
extern const CharacterTable cp391;
extern const CharacterTable cp392;
extern const CharacterTable cp393;
extern const CharacterTable cp394;
extern const CharacterTable cp395;
// AddCodepages420To437
extern const CharacterTable cp420;
extern const CharacterTable cp424;
extern const CharacterTable cp437;
// AddCodepage500
extern const CharacterTable cp500;
// AddCodepages813To857
extern const CharacterTable cp813;
extern const CharacterTable cp819;
extern const CharacterTable cp850;
extern const CharacterTable cp851;
extern const CharacterTable cp852;
extern const CharacterTable cp855;
extern const CharacterTable cp857;
// AddCodepages860To891
extern const CharacterTable cp860;
extern const CharacterTable cp862;
extern const CharacterTable cp863;
extern const CharacterTable cp864;
extern const CharacterTable cp865;
extern const CharacterTable cp868;
extern const CharacterTable cp869;
extern const CharacterTable cp870;
extern const CharacterTable cp871;
extern const CharacterTable cp875;
extern const CharacterTable cp878;
extern const CharacterTable cp891;
// AddCodepages903To921
extern const CharacterTable cp903;
extern const CharacterTable cp904;
extern const CharacterTable cp912;
extern const CharacterTable cp913;
extern const CharacterTable cp914;
extern const CharacterTable cp915;
extern const CharacterTable cp916;
extern const CharacterTable cp918;
extern const CharacterTable cp920;
extern const CharacterTable cp921;
// AddCodepages1004To1089
extern const CharacterTable cp1004;
extern const CharacterTable cp1025;
extern const CharacterTable cp1026;
extern const CharacterTable cp1047;
extern const CharacterTable cp1051;
extern const CharacterTable cp1089;
// AddCodepages1140To1149
extern const CharacterTable cp1140;
extern const CharacterTable cp1141;
extern const CharacterTable cp1142;
extern const CharacterTable cp1143;
extern const CharacterTable cp1144;
extern const CharacterTable cp1145;
extern const CharacterTable cp1146;
extern const CharacterTable cp1147;
extern const CharacterTable cp1148;
extern const CharacterTable cp1149;
// AddCodepages1200To1275
extern const CharacterTable cp1250;
extern const CharacterTable cp1251;
extern const CharacterTable cp1252;
extern const CharacterTable cp1253;
extern const CharacterTable cp1254;
extern const CharacterTable cp1255;
extern const CharacterTable cp1256;
extern const CharacterTable cp1257;
extern const CharacterTable cp1275;

} // namespace quillmark::tables
