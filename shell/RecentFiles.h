// The recently-used files of the File menu: nine slots, slot 1 the newest, an
// empty text marking an empty slot. Kept under the program key as the values
// "LastFilesList1" to "LastFilesList9".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmark {

class RecentFiles {
public:
    static constexpr int16_t kSlotCount = 9;
    // A menu caption longer than this many characters is shortened.
    static constexpr std::size_t kLongestCaption = 53;

    // The file of slot n (1 to 9); the empty text for an empty slot or another n.
    const std::string& Slot(int16_t n) const;
    void SetSlot(int16_t n, std::string strFilename);

    // Puts the file into slot 1. The first slot among 1 to 8 that holds the
    // same name is removed first (the later ones move up); the others move
    // down by one, and slot 9 falls off.
    void MoveToTop(const std::string& strFilename);

    // Reads the nine values; missing ones give empty slots. The main window
    // writes them with its other values (WriteMainWindowValues).
    void Load();

    // The menu caption of slot n: "&" + n + " " + the file. A caption longer
    // than kLongestCaption characters keeps its first 25 characters up to and
    // with their last "/" and its last 25 characters from their first "/" on,
    // joined by "..."; a part without "/" stays whole.
    static std::string MenuCaption(int16_t n, std::string_view strFilename);

    // The registry value of slot n: "LastFilesList" + n.
    static std::string ValueName(int16_t n);

private:
    std::array<std::string, kSlotCount> strLastFiles_;
};

}  // namespace quillmark
