// The file's TrueType/OpenType fonts registered with the application's font
// database for the life of one print job. Qt's PDF output keeps text only in
// a font the database knows (it embeds the font with a map back to the
// characters, so the words can be searched and copied); a font made from the
// file's bytes alone would be drawn as shapes. Each program is registered
// under a family of its own (its naming table replaced), so an installed font
// of the same family never stands in for it: the glyph indexes are those of
// the file's program.
#pragma once

#include <QRawFont>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quillmark {

class PrintJobFonts {
public:
    // The size of the fonts handed out, in pixels; the painter scales them.
    static constexpr int kPixelSize = 1000;

    PrintJobFonts() = default;
    // Removes every registration.
    ~PrintJobFonts();
    PrintJobFonts(const PrintJobFonts&) = delete;
    PrintJobFonts& operator=(const PrintJobFonts&) = delete;

    // The font of `program` (a TrueType/OpenType program; `family` and
    // `postScriptName` are its own names, kept in the new ones so that a
    // reader of the PDF recognises the font), registered on first use. An
    // invalid font when the program cannot be registered under a family of
    // its own (its text is then drawn as shapes).
    QRawFont Font(const std::shared_ptr<const std::vector<std::uint8_t>>& program, std::string_view family,
                  std::string_view postScriptName);

private:
    struct Registration {
        // The programs (of equal bytes) registered; held so that their
        // addresses stay their keys.
        std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> programs;
        int intId = -1;  // the font database's handle; -1 when none was made
        QRawFont font;   // invalid when the program cannot be used
    };
    bool Register(Registration& registration, std::string_view family, std::string_view postScriptName);

    std::vector<Registration> registrations_;
    int intNext_ = 1;
};

}  // namespace quillmark
