// The structured-field identifiers (three bytes) that the viewing engine acts on.
#pragma once

#include <cstdint>

namespace quillmark::ve_sf {

// The three bytes sit in the low 24 bits, first byte highest.
inline constexpr std::uint32_t BDT = 0xD3A8A8, BRG = 0xD3A8C6;
inline constexpr std::uint32_t BPG = 0xD3A8AF, EPG = 0xD3A9AF;
inline constexpr std::uint32_t BPS = 0xD3A85F, EPS = 0xD3A95F;
inline constexpr std::uint32_t BMO = 0xD3A8DF, EMO = 0xD3A9DF;
// EMM has the middle byte A9 like the other E names, but no B name in this list ends in CC to pair
// with it.
inline constexpr std::uint32_t BFM = 0xD3A8CD, EFM = 0xD3A9CD, EMM = 0xD3A9CC;
inline constexpr std::uint32_t MDD = 0xD3A688, PGP = 0xD3B1AF;
inline constexpr std::uint32_t MMO = 0xD3B1DF, MMC = 0xD3A788;
// PTD and PTD1 differ in the middle byte alone, B1 against A6, so a comparison with one misses the
// other; MCF and MCF1 likewise.
inline constexpr std::uint32_t PGD = 0xD3A6AF, PTD = 0xD3B19B, PTD1 = 0xD3A69B;
inline constexpr std::uint32_t MCF = 0xD3AB8A, MCF1 = 0xD3B18A;
inline constexpr std::uint32_t BPT = 0xD3A89B, EPT = 0xD3A99B, PTX = 0xD3EE9B;
inline constexpr std::uint32_t OBD = 0xD3A66B, OBP = 0xD3AC6B;
inline constexpr std::uint32_t IOB = 0xD3AFC3, IPS = 0xD3AF5F, IPO = 0xD3AFD8;
inline constexpr std::uint32_t BIM = 0xD3A8FB, EIM = 0xD3A9FB;
inline constexpr std::uint32_t BII = 0xD3A87B, EII = 0xD3A97B;
inline constexpr std::uint32_t IOC = 0xD3A77B, IID = 0xD3A67B;
inline constexpr std::uint32_t BGR = 0xD3A8BB, EGR = 0xD3A9BB;
inline constexpr std::uint32_t BBC = 0xD3A8EB, EBC = 0xD3A9EB;
inline constexpr std::uint32_t BOC = 0xD3A892, EOC = 0xD3A992;

}  // namespace quillmark::ve_sf
