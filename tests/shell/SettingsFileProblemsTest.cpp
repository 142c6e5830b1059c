// The rows that the start writes about the settings file: in the program
// language, with the system's own error texts as the system gives them.
#include "shell/SettingsFileProblems.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace quillmark {
namespace {

// Checks the sentences that tell the user what went wrong with the settings file, in English,
// German and French. Each test fills a RegistryFileCheck by hand, or names a write result, and
// passes it with this path and the texts of one language; the rows that come back must match word
// for word. SettingsFileProblems gives a list of rows for a check, SettingsWriteProblem a single
// sentence for a failed write. The path also supplies the folder /cfg that the read-only row
// names.
const std::filesystem::path pthSettings = "/cfg/quillmark.reg";

// Each call builds its own TextVariables and returns it by value, so the language of one case
// cannot carry over into the next.
TextVariables TextsIn(std::int16_t intLanguage)
{
    TextVariables texts;
    texts.ApplyLanguage(intLanguage, intLanguage);
    return texts;
}

// Why a file could not be read, in each language; what the system says stays as it is.
TEST(SettingsFileProblems, AFileThatCannotBeReadIsNamedWithWhy)
{
    const struct {
        RegistryFileProblem problem;
        std::int16_t intLanguage;
        std::string strRow;
    } kCases[] = {
        {{RegistryFileFault::NotAFile, 0, {}}, LanguageEnglish,
         "The settings file /cfg/quillmark.reg could not be read (it is a folder, a pipe or a device, not a file); "
         "default settings are used."},
        {{RegistryFileFault::TooLarge, 0, {}}, LanguageFrench,
         "Le fichier de paramètres /cfg/quillmark.reg n'a pas pu être lu (le fichier dépasse 16 Mio) ; les "
         "paramètres par défaut sont utilisés."},
        {{RegistryFileFault::BinaryData, 0, {}}, LanguageGerman,
         "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (die Datei enthält binäre Daten, "
         "keinen Text); es gelten die Standardeinstellungen."},
        {{RegistryFileFault::NoHeader, 3, {}}, LanguageFrench,
         "Le fichier de paramètres /cfg/quillmark.reg n'a pas pu être lu (ligne 3 : le fichier ne commence pas par "
         "\"Windows Registry Editor Version 5.00\") ; les paramètres par défaut sont utilisés."},
        {{RegistryFileFault::NoHeader, 3, {}}, LanguageGerman,
         "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (Zeile 3: Die Datei beginnt nicht mit "
         "\"Windows Registry Editor Version 5.00\"); es gelten die Standardeinstellungen."},
        {{RegistryFileFault::OnlyComments, 0, {}}, LanguageGerman,
         "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (die Datei enthält nur Kommentare); "
         "es gelten die Standardeinstellungen."},
        {{RegistryFileFault::SystemError, 0, "Permission denied"}, LanguageGerman,
         "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (Permission denied); es gelten die "
         "Standardeinstellungen."},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.strRow);
        // Only the result and the problem are set. With the flags left as they are constructed,
        // the row says that default settings are used and mentions neither a kept copy nor a
        // failed attempt to make one.
        RegistryFileCheck check;
        check.lngResult = RegistryError::BadDatabase;
        check.problem = testCase.problem;
        EXPECT_EQ(SettingsFileProblems(check, pthSettings, TextsIn(testCase.intLanguage)),
                  std::vector<std::string>{testCase.strRow});
    }
}

// A file set aside, one that could not be set aside, lines that could not be
// read (ten named, the rest counted) and a read-only folder.
TEST(SettingsFileProblems, EachRowFollowsTheProgramLanguage)
{
    // Two conditions hold at once here, the file set aside and the folder read-only, and each
    // gives its own row, the file's first. Because the file was kept, its row names the new path
    // and says that the program starts with default settings.
    RegistryFileCheck setAside;
    setAside.bolNotRegistryFile = true;
    setAside.bolSetAside = true;
    setAside.pthKeptAs = "/cfg/quillmark.reg.unreadable-1";
    setAside.problem = {RegistryFileFault::OnlyComments, 0, {}};
    setAside.bolReadOnly = true;
    EXPECT_EQ(SettingsFileProblems(setAside, pthSettings, TextsIn(LanguageGerman)),
              (std::vector<std::string>{
                  "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (die Datei enthält nur "
                  "Kommentare). Sie wurde als /cfg/quillmark.reg.unreadable-1 aufbewahrt; das Programm startet mit "
                  "den Standardeinstellungen.",
                  "Der Einstellungsordner /cfg ist schreibgeschützt: Die Einstellungen können nicht gespeichert "
                  "werden."}));

    // bolNotRegistryFile without bolSetAside is the case where the file could not be moved out of
    // the way. The result then appears as a number, AccessDenied as "erreur 5", and the row adds
    // that settings cannot be saved.
    RegistryFileCheck notSetAside;
    notSetAside.lngResult = RegistryError::AccessDenied;
    notSetAside.bolNotRegistryFile = true;
    notSetAside.problem = {RegistryFileFault::BinaryData, 0, {}};
    EXPECT_EQ(SettingsFileProblems(notSetAside, pthSettings, TextsIn(LanguageFrench)),
              std::vector<std::string>{
                  "Le fichier de paramètres /cfg/quillmark.reg n'a pas pu être lu (le fichier contient des données "
                  "binaires, pas du texte) ; les paramètres par défaut sont utilisés. Il n'a pas pu être mis de côté "
                  "(erreur 5) : les paramètres ne peuvent pas être enregistrés."});

    // No result or flag is set, only the lines: a file that is readable except for some lines
    // gives one row, which says that the other settings are used.
    RegistryFileCheck lines;
    for (std::size_t k = 0; k < 12; ++k)
        lines.colUnreadableLines.push_back({k + 2, static_cast<RegistryLineProblem>(k % RegistryLineProblemCount)});
    lines.colUnreadableLines.front().enmProblem = RegistryLineProblem::KeyPathTooDeep;
    EXPECT_EQ(SettingsFileProblems(lines, pthSettings, TextsIn(LanguageFrench)),
              std::vector<std::string>{
                  "Des lignes du fichier de paramètres /cfg/quillmark.reg n'ont pas pu être lues et ne sont pas "
                  "utilisées : ligne 2 (un chemin de clé a plus de 512 niveaux), ligne 3 (un chemin de clé ne "
                  "commence pas par le nom d'une clé racine ou est mal formé), ligne 4 (un chemin de clé a plus "
                  "de 512 niveaux), ligne 5 (une valeur précède la première clé), ligne 6 (une valeur d'une ligne "
                  "de clé qui n'a pas pu être lue), ligne 7 (un nom de valeur n'est ni un texte entre guillemets "
                  "ni @), ligne 8 (un nom de valeur n'est pas suivi de =), ligne 9 (une valeur texte n'est pas "
                  "fermée par un guillemet double), ligne 10 (une valeur dword nécessite 1 à 8 chiffres "
                  "hexadécimaux), ligne 11 (une valeur hex a un numéro de type incorrect) et 2 autres. Les autres "
                  "paramètres sont utilisés ; les lignes restent telles quelles dans le fichier."});
}

// After the word of the severity ("warning: "), English and French go on in
// small letters, German keeps the capital that begins its sentence; no letter
// is changed in the code.
TEST(SettingsFileProblems, AfterTheSeverityEachLanguageWritesTheSentenceAsItIsWrittenThere)
{
    RegistryFileCheck notRead;
    notRead.lngResult = RegistryError::BadDatabase;
    notRead.problem = {RegistryFileFault::OnlyComments, 0, {}};
    // This check combines three conditions: a file set aside, an unreadable line and a read-only
    // folder. The expected rows fix their order, which is the file, then its lines, then the
    // folder.
    RegistryFileCheck setAside;
    setAside.bolNotRegistryFile = true;
    setAside.bolSetAside = true;
    setAside.pthKeptAs = "/cfg/quillmark.reg.unreadable-1";
    setAside.problem = {RegistryFileFault::OnlyComments, 0, {}};
    setAside.colUnreadableLines.push_back({4, RegistryLineProblem::ValueBeforeFirstKey});
    setAside.bolReadOnly = true;
    const struct {
        // The check is held by reference, so notRead and setAside must be declared before the
        // table and live as long as it does. Both are used for more than one language without
        // being copied.
        const RegistryFileCheck& check;
        std::int16_t intLanguage;
        std::vector<std::string> colRows;
    } kCases[] = {
        {notRead, LanguageEnglish,
         {"the settings file /cfg/quillmark.reg could not be read (the file holds only comments); default settings "
          "are used."}},
        {notRead, LanguageGerman,
         {"Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (die Datei enthält nur Kommentare); "
          "es gelten die Standardeinstellungen."}},
        {notRead, LanguageFrench,
         {"le fichier de paramètres /cfg/quillmark.reg n'a pas pu être lu (le fichier ne contient que des "
          "commentaires) ; les paramètres par défaut sont utilisés."}},
        {setAside, LanguageEnglish,
         {"the settings file /cfg/quillmark.reg could not be read (the file holds only comments). It was kept as "
          "/cfg/quillmark.reg.unreadable-1; the program starts with default settings.",
          "lines of the settings file /cfg/quillmark.reg could not be read and are not used: line 4 (a value comes "
          "before the first key). The other settings are used; the lines stay in the file as they are.",
          "the settings folder /cfg is read-only: the settings cannot be saved."}},
        {setAside, LanguageFrench,
         {"le fichier de paramètres /cfg/quillmark.reg n'a pas pu être lu (le fichier ne contient que des "
          "commentaires). Il a été conservé sous le nom /cfg/quillmark.reg.unreadable-1 ; le programme démarre "
          "avec les paramètres par défaut.",
          "des lignes du fichier de paramètres /cfg/quillmark.reg n'ont pas pu être lues et ne sont pas "
          "utilisées : ligne 4 (une valeur précède la première clé). Les autres paramètres sont utilisés ; les "
          "lignes restent telles quelles dans le fichier.",
          "le dossier des paramètres /cfg est en lecture seule : les paramètres ne peuvent pas être enregistrés."}},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.colRows.front());
        // The last argument asks for the form that follows a severity word. Whole lists are
        // compared, so a missing, additional or misplaced row fails as well as a wrong letter.
        EXPECT_EQ(SettingsFileProblems(testCase.check, pthSettings, TextsIn(testCase.intLanguage),
                                       ProblemSentencePlace::AfterSeverity),
                  testCase.colRows);
    }
}

// Eleven lines that cannot be read: ten are named, and the one left is
// counted as one, in the words each language has for one.
TEST(SettingsFileProblems, OneLineLeftIsCountedAsOne)
{
    // The row is kept in three parts because its middle repeats: the start, one named line with %1
    // for its number, and the end that counts the line left over.
    const struct {
        std::int16_t intLanguage;
        std::string strStart;
        std::string strLine;  // "line %1 (why)", the number left out
        std::string strEnd;
    } kCases[] = {
        {LanguageEnglish, "Lines of the settings file /cfg/quillmark.reg could not be read and are not used: ",
         "line %1 (a hex value lacks its colon)",
         " and one more. The other settings are used; the lines stay in the file as they are."},
        {LanguageGerman,
         "Zeilen der Einstellungsdatei /cfg/quillmark.reg konnten nicht gelesen werden und werden nicht verwendet: ",
         "Zeile %1 (ein Hex-Wert hat keinen Doppelpunkt)",
         " und eine weitere. Die übrigen Einstellungen werden verwendet; die Zeilen bleiben unverändert in der "
         "Datei."},
        {LanguageFrench,
         "Des lignes du fichier de paramètres /cfg/quillmark.reg n'ont pas pu être lues et ne sont pas utilisées : ",
         "ligne %1 (une valeur hex n'a pas de deux-points)",
         " et une autre. Les autres paramètres sont utilisés ; les lignes restent telles quelles dans le fichier."},
    };
    RegistryFileCheck lines;
    for (std::size_t k = 0; k < 11; ++k)
        lines.colUnreadableLines.push_back({k + 2, RegistryLineProblem::HexWithoutColon});
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.intLanguage);
        std::string strRow = testCase.strStart;
        for (int intLine = 2; intLine <= 11; ++intLine) {
            // A fresh copy is taken for each number, because the replacement uses up the %1 and
            // the pattern is needed ten times.
            std::string strLine = testCase.strLine;
            strLine.replace(strLine.find("%1"), 2, std::to_string(intLine));
            // The comma goes before each line but the first, so none is left hanging before the
            // "and one more" part.
            strRow += (intLine > 2 ? ", " : "") + strLine;
        }
        strRow += testCase.strEnd;
        EXPECT_EQ(SettingsFileProblems(lines, pthSettings, TextsIn(testCase.intLanguage)),
                  std::vector<std::string>{strRow});
    }
}

// Why a write failed: the store's refusals in the program's words, the errors
// of the system as the system names them, any other result by its number.
TEST(SettingsFileProblems, AWriteThatFailedIsNamedWithWhy)
{
    // The key is passed along with the path because the reason for NotFound names it; in the other
    // cases here it does not appear in the sentence.
    const std::string strKey = "HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark";
    // The cases cover the ways to a reason: words of the program for FileTooLarge and NotFound,
    // the system's message for DiskFull, and a bare number after the translated word for error for
    // IoFailed. The text for ENOSPC is fetched at run time, since its wording depends on the C
    // library.
    const struct {
        int32_t lngResult;
        std::int16_t intLanguage;
        std::string strReason;
    } kCases[] = {
        {RegistryError::FileTooLarge, LanguageEnglish, "the file would become larger than 16 MiB"},
        {RegistryError::NotFound, LanguageFrench, "la clé " + strKey + " n'y figure pas"},
        {RegistryError::DiskFull, LanguageGerman, std::generic_category().message(ENOSPC)},
        {RegistryError::IoFailed, LanguageGerman, "Fehler 1016"},
    };
    // The sentences stand in the order of the language numbers, English 1, German 2 and French 3,
    // because the loop picks them with intLanguage - 1. A new order or a further language has to
    // keep the two in step. Each sentence holds exactly one %, the place for the reason.
    const std::string kSentences[] = {
        "The settings file /cfg/quillmark.reg could not be written (%): the changes stay in use until the program "
        "ends, but are not saved.",
        "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht geschrieben werden (%): Die Änderungen gelten bis zum "
        "Ende des Programms, werden aber nicht gespeichert.",
        "Le fichier de paramètres /cfg/quillmark.reg n'a pas pu être écrit (%) : les modifications restent en vigueur "
        "jusqu'à la fin du programme, mais ne sont pas enregistrées.",
    };
    for (const auto& testCase : kCases) {
        // This is a copy, so the sentence in the table keeps its % for the next case in the same
        // language; German is used twice.
        std::string strExpected = kSentences[testCase.intLanguage - 1];
        strExpected.replace(strExpected.find('%'), 1, testCase.strReason);
        // The braces give the settings path, the registry key and the result of the write, in that
        // order.
        EXPECT_EQ(SettingsWriteProblem({pthSettings, strKey, testCase.lngResult}, TextsIn(testCase.intLanguage)),
                  strExpected);
    }
}

}  // namespace
}  // namespace quillmark
