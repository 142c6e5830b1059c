// Batch mode of the kestrin program: "kestrin /extract FILE" with no display
// writes FILE.txt and ends; failures give a message, a non-zero status and
// no file.
#include "tests/shell/KestrinProgramSupport.h"

#include <csignal>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/registry/RegistryDefs.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/BoundSocket.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramOwnTexts.h"
#include "settings/vocabulary/TextTable.h"

namespace quillmark::testing {
namespace {

namespace fs = std::filesystem;

// A document with a named group, a tag with attribute triplets and two pages
// with their environment; its fields are described in full by the parse.
AfpBuilder GoldenDocument()
{
    AfpBuilder afp({RecordPrefix::None, true, LineEnd::CRLF});
    // The document name comes twice: eight EBCDIC characters in the fixed part and a longer text
    // in triplet 0x02. The two zero bytes between them belong to the fixed part, so the triplet
    // would start at the wrong offset without them.
    afp.add(sf::BDT, name8("GOLDEN") + Bytes{0x00, 0x00} +
                         triplet(0x02, Bytes{0x01, 0x00} + ebcdic500("Golden document")));
    afp.add(sf::NOP, ebcdic500("Dump test of the batch mode"));
    afp.add(sf::BNG, name8("GROUP"));
    // One tag is two triplets: 0x02 with type byte 0x0B holds the attribute name "Account", 0x36
    // holds its value "4711".
    afp.add(sf::TLE, triplet(0x02, Bytes{0x0B, 0x00} + ebcdic500("Account")) +
                         triplet(0x36, Bytes{0x00, 0x00} + ebcdic500("4711")));
    // Two pages, so that the dump has to leave one page and enter the next inside the same group.
    // The name is repeated in each begin and end field of a page.
    for (const char* strPage : {"PAGE0001", "PAGE0002"}) {
        afp.add(sf::BPG, name8(strPage));
        afp.add(sf::BAG, name8(strPage));
        // The first two zero bytes give the unit base of both axes, which the dump shows as 10
        // inches. 14400 units in 10 inches are 1440 an inch, so the page is 12240 / 1440 = 8.5
        // inches wide and 15840 / 1440 = 11 inches high. A change here also changes the golden
        // file, and a change of the base breaks the "10 Zoll" check of the German test.
        afp.add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) +
                             Bytes{0x00, 0x00, 0x00});
        afp.add(sf::EAG, name8(strPage));
        afp.add(sf::EPG, name8(strPage));
    }
    afp.add(sf::ENG, name8("GROUP"));
    afp.add(sf::EDT, name8("GOLDEN"));
    return afp;
}

// Base of the batch tests: it puts the input documents into the temporary folder, beside which the
// dumps then appear. Several tests list that folder after the run, so a further file put there
// must be added to their expected names.
class BatchModeTest : public KestrinProgramTest {
protected:
    // Writes the document under the given name and returns its path. Without a second argument the
    // golden document is built anew for the call, for tests in which the content matters little.
    fs::path Fixture(const std::string& strName, const AfpBuilder& afp = GoldenDocument())
    {
        const fs::path pthFile = dirTemp / strName;
        afp.writeTo(pthFile);
        return pthFile;
    }
};

// A settings file with these lines under the program's key.
std::string SettingsText(const std::string& strLines)
{
    return "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark]\n" +
           strLines;
}

TEST_F(BatchModeTest, WritesTheDumpBesideTheFileAsTheGoldenFileHasIt)
{
    const fs::path pthFile = Fixture("golden.afp");
    // The dump's name is the full file name with ".txt" added; the extension ".afp" stays in it.
    const fs::path pthDump = dirTemp / "golden.afp.txt";
    // An older, longer dump is replaced, not appended to.
    WriteFileText(pthDump, std::string(100'000, 'x'));

    // The config folder is not created here, so this run works without a settings file.
    const Outcome outcome = RunKestrin({"/extract", pthFile.string()}, dirTemp / "config");
    EXPECT_EQ(outcome.intSignal, 0);
    EXPECT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
    EXPECT_EQ(outcome.strStderr, "");

    // The golden file lies in the test data folder, not in the temporary one, so an update lasts
    // beyond the test.
    const fs::path pthGolden = fs::path(QUILLMARK_TEST_DATA_DIR) / "golden.afp.txt";
    const std::string strDump = ReadFileText(pthDump);
    // The mere presence of the variable counts, whatever its value. The new dump is stored before
    // the comparison below, which then compares the dump with itself and holds; whether the change
    // is wanted has to be seen from the difference in the golden file.
    if (std::getenv("QUILLMARK_UPDATE_GOLDEN") != nullptr)
        WriteFileText(pthGolden, strDump);
    EXPECT_EQ(strDump, ReadFileText(pthGolden))
        << "run with QUILLMARK_UPDATE_GOLDEN=1 to take the new dump as the golden file";
    // The exact list shows two things at once: no temporary file is left, and the program did not
    // create the config folder that it was pointed to.
    EXPECT_EQ(FolderNames(dirTemp.path()), (std::vector<std::string>{"golden.afp", "golden.afp.txt"}));
}

TEST_F(BatchModeTest, GermanSettingsGiveGermanLabelsAndStayUntouched)
{
    const fs::path pthConfig = dirTemp / "config";
    fs::create_directories(pthConfig);
    // Language 2 is German. The entry for a recently used file is there so that a batch run which
    // added its own file to the list would change the text compared at the end.
    const std::string strSettings =
        SettingsText("\"Language\"=dword:00000002\n"
                     "\"LastFilesList1\"=\"/data/older.afp\"\n");
    WriteFileText(pthConfig / "quillmark.reg", strSettings);
    const fs::path pthFile = Fixture("deutsch.afp");

    const Outcome outcome = RunKestrin({"--extract", pthFile.string()}, pthConfig);
    ASSERT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
    const std::string strDump = ReadFileText(dirTemp / "deutsch.afp.txt");
    // The label is translated, the content of the document is not: the note stays in the English
    // in which it was written. The last of the three checks makes sure that the English label is
    // not used anywhere in the dump.
    EXPECT_NE(strDump.find(">\tNOP\tInhalt:\tDump test of the batch mode\n"), std::string::npos) << strDump;
    EXPECT_NE(strDump.find("\tBasiseinheit X-Achse: 10 Zoll\n"), std::string::npos) << strDump;
    EXPECT_EQ(strDump.find("Content:"), std::string::npos) << strDump;

    // Neither the settings nor the recently-used list change.
    EXPECT_EQ(ReadFileText(pthConfig / "quillmark.reg"), strSettings);
    // A folder listing as well as a text comparison, because a backup or temporary copy beside the
    // settings file would leave the file itself unchanged.
    EXPECT_EQ(FolderNames(pthConfig), std::vector<std::string>{"quillmark.reg"});
}

TEST_F(BatchModeTest, OnAUtf8SystemEveryCharacterOfTheFilesCodePageIsShown)
{
    // A document whose Begin Document names the Greek EBCDIC code page 875
    // and holds a comment of the first three Greek capitals.
    AfpBuilder afp;
    // The code page goes in as two bytes, 875 = 0x036B. The comment bytes 0x41 to 0x43 are Greek
    // capitals in that page but a no-break space and two accented letters in code page 500, so a
    // dump that ignored the named page would show other characters.
    afp.add(sf::BDT, name8("GREEK") + Bytes{0x00, 0x00} + triplet(0x01, Bytes{0x00, 0x00} + be16(875)) +
                         triplet(0x65, Bytes{0x41, 0x42, 0x43}));
    afp.add(sf::EDT, name8("GREEK"));
    const fs::path pthFile = Fixture("greek.afp", afp);

    // One document, four locales: a row gives the one variable that sets the locale and the
    // comment text expected in the dump. Characters that the target character set lacks become one
    // dot apiece, hence three dots for three letters.
    const struct {
        const char* strLocale;
        const char* strComment;
    } kCases[] = {
        {"LANG=C.UTF-8", "\u0391\u0392\u0393"},       // Unicode
        {"LANG=en_US.UTF-8", "\u0391\u0392\u0393"},
        {"LC_ALL=C", "..."},                          // 1252 lacks them
        {"LANG=el_GR.ISO-8859-7", "\u0391\u0392\u0393"}, // 1253 has them
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.strLocale);
        // LC_ALL takes precedence over LC_CTYPE, and that over LANG. The names are therefore
        // listed here with the display variables: a value inherited from the tester's own shell
        // would otherwise decide in place of the one in the row.
        const Outcome outcome =
            RunProcess(KestrinProgram(), {"/extract", pthFile.string()},
                       EnvironmentWith({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUILLMARK_CONFIG_DIR",
                                        "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LANG"},
                                       {"QUILLMARK_CONFIG_DIR=" + (dirTemp / "config").string(), testCase.strLocale}));
        // A stop, not just a failure: the runs share one dump name, so after a failed run the text
        // of the run before would be checked.
        ASSERT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
        const std::string strDump = ReadFileText(dirTemp / "greek.afp.txt");
        const std::string strComment = testCase.strComment;
        // Two angle brackets mark a triplet inside a field, one marks the field itself, as in the
        // BDT line checked below.
        EXPECT_NE(strDump.find(">>\t[65] Comment\tContent:\t" + strComment + "\n"), std::string::npos) << strDump;
        // The names read as they always did.
        EXPECT_NE(strDump.find(">\tBDT\tName:\tGREEK\n"), std::string::npos) << strDump;
    }
}

TEST_F(BatchModeTest, AnUnreadableSettingsFileIsNamedAndADoubleDashEndsTheSwitches)
{
    const fs::path pthConfig = dirTemp / "config";
    fs::create_directories(pthConfig);
    const std::string strSettings = "Windows Registry Editor Version 5.00\n\nthis line is no registry line\n";
    WriteFileText(pthConfig / "quillmark.reg", strSettings);
    const fs::path pthFile = Fixture("--search=x.afp");

    const Outcome outcome = RunKestrin({"/extract", "--", pthFile.string()}, pthConfig);
    // A settings file with bad lines is a warning, not a failure: the status is 0 and the dump is
    // written.
    ASSERT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
    EXPECT_EQ(outcome.strStderr, "kestrin: warning: lines of the settings file " +
                                     (pthConfig / "quillmark.reg").string() +
                                     " could not be read and are not used: line 3 (a value comes before the first "
                                     "key). The other settings are used; the lines stay in the file as they are.\n");
    // The double dash was not taken for a file name: the dump belongs to the argument after it.
    EXPECT_TRUE(fs::exists(dirTemp / "--search=x.afp.txt"));
    // The file is left where it is, unchanged.
    EXPECT_EQ(ReadFileText(pthConfig / "quillmark.reg"), strSettings);
}

// A settings file that is there but cannot be read gives one warning, and
// the dump is written with the default settings.
TEST_F(BatchModeTest, ASettingsFileThatCannotBeReadGivesOneWarning)
{
    const fs::path pthFile = Fixture("doc.afp");
    const fs::path pthConfig = dirTemp / "config";
    const fs::path pthSettings = pthConfig / "quillmark.reg";
    fs::create_directories(pthConfig);
    // Two ways to put something other than a file under the settings name. The FIFO has no writer,
    // so a plain blocking open for reading would hang the program instead of giving the warning.
    // An ASSERT in a lambda leaves that lambda, not the test, and needs a void return type.
    const std::function<void()> makeUnreadable[] = {
        [&] { fs::create_directory(pthSettings); },
        [&] { ASSERT_EQ(::mkfifo(pthSettings.c_str(), 0600), 0); },
    };
    for (const auto& make : makeUnreadable) {
        // The folder of the first round has to go before the FIFO can take its name. The dump goes
        // too, so that its existence at the end proves this round wrote it.
        fs::remove_all(pthSettings);
        fs::remove(dirTemp / "doc.afp.txt");
        make();
        const Outcome outcome = RunKestrin({"/extract", pthFile.string()}, pthConfig);
        EXPECT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
        // The whole error output is compared, so a second copy of the warning would fail the test.
        EXPECT_EQ(outcome.strStderr, "kestrin: warning: the settings file " + pthSettings.string() +
                                         " could not be read (it is a folder, a pipe or a device, not a file); "
                                         "default settings are used.\n");
        EXPECT_TRUE(fs::exists(dirTemp / "doc.afp.txt"));
    }
}

TEST_F(BatchModeTest, FailuresGiveAMessageAndAStatusAndWriteNoFile)
{
    // Both are unnamed streams that close at the end of their statement, so the content is on disk
    // before the program runs. The second writes nothing and leaves an empty file.
    std::ofstream(dirTemp / "text.afp") << "This is a text file.\nIt holds no structured field.\n";
    std::ofstream(dirTemp / "empty.afp");
    Fixture("target-is-a-folder.afp");
    // The input is a good document; the folder with the dump's name makes the writing fail instead
    // of the reading.
    fs::create_directory(dirTemp / "target-is-a-folder.afp.txt");
    // An older dump of a file that can no longer be read stays as it is.
    WriteFileText(dirTemp / "text.afp.txt", "older dump");
    fs::create_directory(dirTemp / "folder.afp");
    // Neither waited for nor read: a FIFO without a writer, a socket, a device.
    ASSERT_EQ(::mkfifo((dirTemp / "fifo.afp").c_str(), 0600), 0);
    // A named object, so that the socket stays bound while the runs below go on.
    const BoundSocket socket(dirTemp / "socket.afp");
    ASSERT_TRUE(socket.Bound());
    // Taken after the last fixture is made and before the first run. The runs must leave this list
    // as it is, including the older dump and the folder in the target's place.
    const std::vector<std::string> colBefore = FolderNames(dirTemp.path());
    // The program puts its name before each line of a message, also the later ones, so the
    // expected texts carry "kestrin: " after a line feed. They start in the middle of a line
    // because the path before them differs from case to case.
    const std::string strNotRegular = "could not be opened! Following error occured:\nkestrin: Not a regular file: "
                                      "a folder, a pipe, a device or a socket is not read as an AFP file.";
    const std::string strNoStructuredField =
        "kestrin: error (Structure): No structured field was found: the file is not an AFP file.\n"
        "kestrin: no dump was written for ";

    const struct {
        std::string strFile;
        std::string strMessage;
    } kCases[] = {
        {"missing.afp", "could not be opened! Following error occured:\nkestrin: File does not exist"},
        {"folder.afp", strNotRegular},
        {"fifo.afp", strNotRegular},
        {"socket.afp", strNotRegular},
        {"text.afp", strNoStructuredField},
        {"empty.afp", strNoStructuredField},
        {"target-is-a-folder.afp", "An error occured while creating the export file:\nkestrin: Error: 21, Is a "
                                   "directory\nkestrin: File: " + (dirTemp / "target-is-a-folder.afp.txt").string()},
    };
    // A row passes when the status is 1, its own message is found and the closing line names the
    // file. The end by a signal is checked apart, so that a crash is not mistaken for a reported
    // failure.
    for (const auto& testCase : kCases) {
        const fs::path pthFile = dirTemp / testCase.strFile;
        const Outcome outcome = RunKestrin({"/extract", pthFile.string()}, dirTemp / "config");
        EXPECT_EQ(outcome.intSignal, 0) << testCase.strFile;
        EXPECT_EQ(outcome.intExitCode, 1) << testCase.strFile;
        EXPECT_NE(outcome.strStderr.find(testCase.strMessage), std::string::npos) << outcome.strStderr;
        EXPECT_NE(outcome.strStderr.find("no dump was written for " + pthFile.string() + "\n"),
                  std::string::npos)
            << outcome.strStderr;
        // Every line is kestrin's.
        std::istringstream lines(outcome.strStderr);
        // An empty line would fail as well, since it does not start with the name.
        for (std::string strLine; std::getline(lines, strLine);)
            EXPECT_TRUE(strLine.starts_with("kestrin: ")) << outcome.strStderr;
    }
    EXPECT_EQ(FolderNames(dirTemp.path()), colBefore);
    EXPECT_EQ(ReadFileText(dirTemp / "text.afp.txt"), "older dump");
}

// The pieces of an English text between its placeholders and line breaks,
// those that are more than a mark.
std::vector<std::string> EnglishPieces(std::string_view strText)
{
    // The pieces are copies, so they stay valid when the text passed in is gone. For "The file %1
    // could not be opened!" the result is "The file" and "could not be opened!".
    std::vector<std::string> colPieces;
    // Trims the spaces at both ends, then drops what is shorter than three bytes. Leftovers such
    // as a full stop or a colon between two placeholders occur in German text too and would give
    // false hits.
    const auto add = [&](std::string_view strPiece) {
        while (!strPiece.empty() && strPiece.front() == ' ')
            strPiece.remove_prefix(1);
        while (!strPiece.empty() && strPiece.back() == ' ')
            strPiece.remove_suffix(1);
        if (strPiece.size() >= 3)
            colPieces.emplace_back(strPiece);
    };
    std::size_t lngStart = 0;
    for (std::size_t lngAt = 0; lngAt < strText.size();) {
        std::size_t lngMark = 0;
        // The marks at which a text is cut. No two of them can match at the same position, so
        // their order does not matter.
        for (const std::string_view strMark : {"%1", "%2", "%3", " NEWLINE ", "\r\n"}) {
            if (strText.substr(lngAt).starts_with(strMark))
                lngMark = strMark.size();
        }
        if (lngMark == 0) {
            ++lngAt;
            continue;
        }
        // With the example above, the mark is found at 9: bytes 0 to 8 are added, and the next
        // piece starts at 9 + 2 = 11. Two marks in a row give an empty piece, which add drops.
        add(strText.substr(lngStart, lngAt - lngStart));
        lngAt += lngMark;
        lngStart = lngAt;
    }
    // The rest after the last mark, or the whole text if it has none. A text that ends in a mark
    // gives an empty rest here, which is dropped.
    add(strText.substr(lngStart));
    return colPieces;
}

// Under German settings every line that kestrin writes itself is German: the
// reasons of its failures, the words of the severities, the closing line and
// the lines of the settings file that cannot be read, with why. Only the
// system's own error text ("Is a directory") stays as it is. A case is one
// row: its command line, further lines of its settings file, its exit status
// and all that it writes.
TEST_F(BatchModeTest, UnderGermanSettingsNoLineOfTheProgramsOwnIsEnglish)
{
    std::ofstream(dirTemp / "text.afp") << "This is a text file.\nIt holds no structured field.\n";
    fs::create_directory(dirTemp / "folder.afp");
    Fixture("target-is-a-folder.afp");
    fs::create_directory(dirTemp / "target-is-a-folder.afp.txt");
    Fixture("settings.afp");
    const auto path = [&](const char* strName) { return (dirTemp / strName).string(); };
    const auto noDump = [](const std::string& strFile) {
        return "Für " + strFile + " wurde kein Textdump geschrieben\n";
    };
    const std::string strCouldNotBeOpened = " konnte wegen folgendem Fehler nicht geöffnet werden:\nkestrin: ";
    // The settings lines below the language (line 4) that cannot be read, and the warning that names them.
    std::string strTooDeep = "[HKEY_CURRENT_USER";
    // The loop includes its upper bound, so the path gets one level more than the limit. The
    // expected message gives the limit as 512.
    for (std::size_t k = 0; k <= lngMaxKeyLevels; ++k)
        strTooDeep += "\\a";
    const std::string strValueLines = "\"A\"=hex:zz\n\"B\"=dword:xyz\n\"C\"=\"open\n\"D\"=something\n\"E\" 1\nF=1\n"
                                      "\"G\"=hex(x):01\n\"H\"=hex 01\n" + strTooDeep + "]\n\"I\"=dword:1\n[X\n";
    const std::string strKeyLines = "[HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark\\\\]\n[HKEY_CURRENT_USER\\X\n"
                                    "[HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark]\n\"J\"=hex:01,\\\n";
    // Builds the complete warning around the list of lines, so that the two settings cases differ
    // just in that list.
    const auto linesNotRead = [&](const std::string& strLines) {
        return "kestrin: Warnung: Zeilen der Einstellungsdatei " + path("config/quillmark.reg") +
               " konnten nicht gelesen werden und werden nicht verwendet: " + strLines +
               ". Die übrigen Einstellungen werden verwendet; die Zeilen bleiben unverändert in der Datei.\n";
    };

    // The status tells the kinds apart: 2 for a command line without its file name, 1 for a
    // failure, 0 where unreadable settings lines give a warning and the dump is still written. The
    // error output is compared as a whole, so an additional line fails the case too.
    const struct {
        std::string strCase;
        std::vector<std::string> colArguments;
        std::string strSettingsLines;
        int intExitCode;
        std::string strStderr;
    } kCases[] = {
        {"no file named", {"/extract"}, "", 2, "kestrin: /extract braucht den Namen einer AFP-Datei\n"},
        {"no display", {}, "", 1,
         "kestrin: Es ist keine Anzeige verfügbar (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).\n"
         "kestrin: Starten Sie es auf einem Desktop oder schreiben Sie einen Textdump mit: kestrin /extract DATEI\n"},
        {"missing file", {"/extract", path("missing.afp")}, "", 1,
         "kestrin: Die Datei " + path("missing.afp") + strCouldNotBeOpened + "Datei existiert nicht\nkestrin: " +
             noDump(path("missing.afp"))},
        {"folder", {"/extract", path("folder.afp")}, "", 1,
         "kestrin: Die Datei " + path("folder.afp") + strCouldNotBeOpened +
             "Keine reguläre Datei: Ein Ordner, eine Pipe, ein Gerät oder ein Socket wird nicht als AFP-Datei "
             "gelesen.\nkestrin: " +
             noDump(path("folder.afp"))},
        {"no structured field", {"/extract", path("text.afp")}, "", 1,
         "kestrin: Fehler (Structure): Es wurde kein strukturiertes Feld gefunden: Die Datei ist keine AFP-Datei.\n"
         "kestrin: " + noDump(path("text.afp"))},
        {"target is a folder", {"/extract", path("target-is-a-folder.afp")}, "", 1,
         "kestrin: Es ist ein Problem beim Erstellen der Exportdatei aufgetreten:\nkestrin: Fehler: 21, Is a "
         "directory\nkestrin: Datei: " + path("target-is-a-folder.afp.txt") + "\nkestrin: " +
             noDump(path("target-is-a-folder.afp"))},
        {"settings values that cannot be read", {"/extract", path("settings.afp")}, strValueLines, 0,
         linesNotRead("Zeile 5 (ein Hex-Wert enthält etwas, das kein Byte ist), Zeile 6 (ein DWORD-Wert braucht 1 "
                      "bis 8 Hexadezimalziffern), Zeile 7 (ein Textwert ist nicht mit einem doppelten "
                      "Anführungszeichen abgeschlossen), Zeile 8 (ein Wert unbekannter Form (nur \"Text\", dword: "
                      "und hex: sind bekannt)), Zeile 9 (auf einen Wertnamen folgt kein =), Zeile 10 (ein Wertname "
                      "ist weder ein Text in Anführungszeichen noch @), Zeile 11 (ein Hex-Wert hat eine ungültige "
                      "Typnummer), Zeile 12 (ein Hex-Wert hat keinen Doppelpunkt), Zeile 13 (ein Schlüsselpfad hat "
                      "mehr als 512 Ebenen), Zeile 14 (ein Wert einer Schlüsselzeile, die nicht gelesen werden "
                      "konnte) und eine weitere")},
        {"settings keys that cannot be read", {"/extract", path("settings.afp")}, strKeyLines, 0,
         linesNotRead("Zeile 5 (ein Schlüsselpfad beginnt nicht mit dem Namen eines Stammschlüssels oder ist "
                      "fehlerhaft), Zeile 6 (eine Schlüsselzeile hat nicht die Form [Schlüsselpfad]), Zeile 8 (ein "
                      "Hex-Wert geht über das Ende der Datei hinaus)")},
    };

    // The English texts of the program's own, and those of the vocabulary
    // that these failures show.
    std::vector<std::string> colEnglish;
    // A new message of the program belongs in kProgramOwnTexts to be covered here. The three added
    // texts come from the general vocabulary and are listed by hand because the cases below show
    // them.
    std::vector<TextVariable> colTexts(std::begin(kProgramOwnTexts), std::end(kProgramOwnTexts));
    colTexts.insert(colTexts.end(), {TextVariable::txtFileCouldNotBeOpened, TextVariable::txtNoStructuredFieldFound,
                                     TextVariable::txtAnErrorOccuredWhileCreating});
    for (const TextVariable variable : colTexts) {
        for (std::string& strPiece : EnglishPieces(VocabularyText(variable, LanguageEnglish)))
            colEnglish.push_back(std::move(strPiece));
    }

    const fs::path pthConfig = dirTemp / "config";
    fs::create_directories(pthConfig);
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.strCase);
        WriteFileText(pthConfig / "quillmark.reg",
                      SettingsText("\"Language\"=dword:00000002\n" + testCase.strSettingsLines));
        const Outcome outcome = RunKestrin(testCase.colArguments, pthConfig);
        EXPECT_EQ(outcome.intSignal, 0);
        EXPECT_EQ(outcome.intExitCode, testCase.intExitCode) << outcome.strStderr;
        EXPECT_EQ(outcome.strStderr, testCase.strStderr);

        // What is left without the names of the files holds no English text of the program's own.
        std::string strOwn = outcome.strStderr;
        // The temporary folder's path could contain an English piece by chance, so it is taken out
        // wherever it occurs. The bare file names stay in the text: the name of a file in a new
        // case must not contain one of the pieces.
        for (std::size_t lngAt; (lngAt = strOwn.find(dirTemp.path().string())) != std::string::npos;)
            strOwn.erase(lngAt, dirTemp.path().string().size());
        // The exact comparison above shows that the output is as expected; this search also
        // catches an English text that was copied into the expected German by mistake.
        for (const std::string& strEnglish : colEnglish)
            EXPECT_EQ(strOwn.find(strEnglish), std::string::npos) << strEnglish << " in\n" << strOwn;
    }
}

// The lines of a run in each language as that language writes them: the
// word of the severity and the sentence joined as the language joins them
// (French with a space before the colon), the settings warning's sentence
// with no letter changed (German keeps the capital after the colon), a reason
// and its explanation as one sentence.
TEST_F(BatchModeTest, EachLanguageJoinsTheLinesAsItWritesThem)
{
    std::ofstream(dirTemp / "text.afp") << "This is a text file.\nIt holds no structured field.\n";
    fs::create_directory(dirTemp / "folder.afp");
    Fixture("settings.afp");
    const auto path = [&](const char* strName) { return (dirTemp / strName).string(); };
    const std::string strSettingsFile = path("config/quillmark.reg");

    // One settings line with a hex value that lacks its colon is run in three languages, which
    // makes the joins directly comparable. The two further French rows cover a reason with its
    // explanation and a severity with its category.
    const struct {
        std::int16_t intLanguage;
        const char* strFile;
        std::string strSettingsLines;
        std::string strStderr;
    } kCases[] = {
        {LanguageEnglish, "settings.afp", "\"H\"=hex 01\n",
         "kestrin: warning: lines of the settings file " + strSettingsFile +
             " could not be read and are not used: line 5 (a hex value lacks its colon). The other settings are "
             "used; the lines stay in the file as they are.\n"},
        {LanguageGerman, "settings.afp", "\"H\"=hex 01\n",
         "kestrin: Warnung: Zeilen der Einstellungsdatei " + strSettingsFile +
             " konnten nicht gelesen werden und werden nicht verwendet: Zeile 5 (ein Hex-Wert hat keinen "
             "Doppelpunkt). Die übrigen Einstellungen werden verwendet; die Zeilen bleiben unverändert in der "
             "Datei.\n"},
        {LanguageFrench, "settings.afp", "\"H\"=hex 01\n",
         "kestrin: avertissement : des lignes du fichier de paramètres " + strSettingsFile +
             " n'ont pas pu être lues et ne sont pas utilisées : ligne 5 (une valeur hex n'a pas de deux-points). "
             "Les autres paramètres sont utilisés ; les lignes restent telles quelles dans le fichier.\n"},
        {LanguageFrench, "folder.afp", "",
         "kestrin: Le fichier " + path("folder.afp") +
             " ne peut pas s'ouvrir en raison de l'erreur :\nkestrin: Pas un fichier ordinaire : un dossier, un "
             "tube, un périphérique ou un socket n'est pas lu comme fichier AFP.\nkestrin: aucun dump n'a été écrit pour " +
             path("folder.afp") + "\n"},
        {LanguageFrench, "text.afp", "",
         "kestrin: erreur (Structure) : Aucun champ structuré n'a été trouvé : le fichier n'est pas un fichier "
         "AFP.\nkestrin: aucun dump n'a été écrit pour " + path("text.afp") + "\n"},
    };
    const fs::path pthConfig = dirTemp / "config";
    fs::create_directories(pthConfig);
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.strStderr);
        WriteFileText(pthConfig / "quillmark.reg",
                      SettingsText("\"Language\"=dword:0000000" + std::to_string(testCase.intLanguage) + "\n" +
                                   testCase.strSettingsLines));
        const Outcome outcome = RunKestrin({"/extract", path(testCase.strFile)}, pthConfig);
        EXPECT_EQ(outcome.intSignal, 0);
        EXPECT_EQ(outcome.strStderr, testCase.strStderr);
    }
}

TEST_F(BatchModeTest, AFileThatCannotBeReadIsReported)
{
    // Root is not bound by the permission bits, so the file would be read and the expected failure
    // would not come.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const fs::path pthFile = Fixture("locked.afp");
    // The file can still be deleted afterwards, since that depends on the permissions of the
    // folder.
    fs::permissions(pthFile, fs::perms::none);
    const Outcome outcome = RunKestrin({"/extract", pthFile.string()}, dirTemp / "config");
    EXPECT_EQ(outcome.intExitCode, 1);
    EXPECT_NE(outcome.strStderr.find("could not be opened"), std::string::npos) << outcome.strStderr;
    EXPECT_FALSE(fs::exists(dirTemp / "locked.afp.txt"));
}

// A file whose dump runs for a while, and a dump of it started by a kestrin
// process that has begun to write its temporary file (an unnamed one is seen
// among the open files of the process).
class InterruptedDumpTest : public BatchModeTest {
protected:
    // 150,000 notes keep the program busy long enough to be caught while writing; with far fewer
    // the dump could be finished before the signal arrives. The older dump is put in place here so
    // that the test can see whether it survives.
    fs::path LongFile()
    {
        AfpBuilder afp;
        for (int k = 0; k < 150'000; ++k)
            afp.add(sf::NOP, ebcdic500("A note of the interrupted dump, number " + std::to_string(k)));
        const fs::path pthFile = Fixture("long.afp", afp);
        WriteFileText(dirTemp / "long.afp.txt", "older dump");
        return pthFile;
    }

    // Looks once a millisecond at the open files of the process in Linux's /proc and returns true
    // when one other than the input lies in the temporary folder. After 60 seconds it gives up
    // with false, also when the process ended long before.
    bool WaitUntilDumping(const ChildProcess& kestrin, const fs::path& pthFile)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            std::error_code ecList;
            // The error codes keep a vanished process from throwing: the inner loop ends and the
            // next round tries again.
            for (fs::directory_iterator it("/proc/" + std::to_string(kestrin.Pid()) + "/fd", ecList), end;
                 !ecList && it != end; it.increment(ecList)) {
                std::error_code ecLink;
                // A descriptor closed since the listing gives an empty path, which does not match.
                // An unnamed file appears as a name in its folder with " (deleted)" after it, so
                // its parent is still the folder. The kernel reports resolved paths, so
                // dirTemp.path() has to be free of symbolic links for the comparison to hold.
                const fs::path pthOpen = fs::read_symlink(it->path(), ecLink);
                if (pthOpen.parent_path() == dirTemp.path() && pthOpen != pthFile)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

// An interrupt cancels the dump; a dump killed outright cannot clean up. In
// both cases no part-written file stays and the older dump is kept.
TEST_F(InterruptedDumpTest, AnInterruptedOrKilledDumpLeavesNoFile)
{
    const fs::path pthFile = LongFile();
    // SIGINT can be handled by the program, SIGKILL cannot. Both rounds use the same input and the
    // same older dump, so the second also relies on the first having left them alone.
    for (const int intSignal : {SIGINT, SIGKILL}) {
        SCOPED_TRACE(intSignal);
        ChildProcess kestrin(KestrinProgram(), {"/extract", pthFile.string()},
                             EnvironmentWithoutDisplay(dirTemp / "config"));
        ASSERT_TRUE(kestrin.Started());
        // The signal must come after the writing has begun. Sent earlier, it would meet no
        // part-written file and the checks below would show nothing.
        ASSERT_TRUE(WaitUntilDumping(kestrin, pthFile)) << "the dump did not start";
        kestrin.Signal(intSignal);
        const Outcome outcome = kestrin.Wait();
        if (intSignal == SIGINT) {
            // The program handles the interrupt and exits by itself, so no signal is reported. The
            // status 130 is 128 + 2, the shell's convention for an end by SIGINT.
            EXPECT_EQ(outcome.intSignal, 0);
            EXPECT_EQ(outcome.intExitCode, 130) << outcome.strStderr;
            EXPECT_NE(outcome.strStderr.find("cancelled; no dump was written"), std::string::npos)
                << outcome.strStderr;
        } else {
            // The process had no chance to write a message or remove anything. That no file stays
            // rests on the temporary file being unnamed: the system frees it when its last
            // descriptor closes.
            EXPECT_EQ(outcome.intSignal, SIGKILL);
        }
        EXPECT_EQ(FolderNames(dirTemp.path()), (std::vector<std::string>{"long.afp", "long.afp.txt"}));
        EXPECT_EQ(ReadFileText(dirTemp / "long.afp.txt"), "older dump");
    }
}

}  // namespace
}  // namespace quillmark::testing
