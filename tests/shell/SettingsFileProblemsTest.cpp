// The rows that the start writes about the settings file: in the program
// language, with the system's own error texts as the system gives them.
#include "shell/SettingsFileProblems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark {
namespace {

const std::filesystem::path pthSettings = "/cfg/quillmark.reg";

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
        {{RegistryFileFault::OnlyComments, 0, {}}, LanguageGerman,
         "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (die Datei enthält nur Kommentare); "
         "es gelten die Standardeinstellungen."},
        {{RegistryFileFault::SystemError, 0, "Permission denied"}, LanguageGerman,
         "Die Einstellungsdatei /cfg/quillmark.reg konnte nicht gelesen werden (Permission denied); es gelten die "
         "Standardeinstellungen."},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.strRow);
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

    RegistryFileCheck notSetAside;
    notSetAside.lngResult = RegistryError::AccessDenied;
    notSetAside.bolNotRegistryFile = true;
    notSetAside.problem = {RegistryFileFault::BinaryData, 0, {}};
    EXPECT_EQ(SettingsFileProblems(notSetAside, pthSettings, TextsIn(LanguageFrench)),
              std::vector<std::string>{
                  "Le fichier de paramètres /cfg/quillmark.reg n'a pas pu être lu (le fichier contient des données "
                  "binaires, pas du texte) ; les paramètres par défaut sont utilisés. Il n'a pas pu être mis de côté "
                  "(erreur 5) : les paramètres ne peuvent pas être enregistrés."});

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

}  // namespace
}  // namespace quillmark
