// The AFP resource directories: the folders in which the page renderer looks
// for fonts, overlays, page segments and other resources that a file does not
// carry itself. They are kept only in the renderer's profiles veafp.pro (read
// and written) and vepdf.pro (written) in the maker's folder under the common
// application-data folder (clsSillyFunctions::GetAllUsersAppDir()).
//
// In a profile, the list is the run of lines before the end line
// "</resourcelist>"; a directory line is, after leading and trailing blanks,
// `<files path="DIR" extension="*" />` (the tag in any letter case). Every
// other line belongs to the renderer and is copied unchanged.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

inline constexpr std::string_view strAfpProfileName = "veafp.pro";
inline constexpr std::string_view strPdfProfileName = "vepdf.pro";

// The directories listed in veafp.pro of the folder, in file order; empty when
// the profile is missing or unreadable.
std::vector<std::string> ReadResourcePaths(const std::filesystem::path& pthFolder);
std::vector<std::string> ReadResourcePaths();

// Writes the list into veafp.pro and vepdf.pro of the folder, each time after
// keeping the profile as it was with ".bak" appended. A missing profile is
// created with the list. A profile that cannot be read or backed up stays as it
// was; the other one is still written. Directories that cannot stand in a
// profile line (with a double quote or a line break) are left out. True when
// both profiles hold the whole list.
bool WriteResourcePaths(const std::vector<std::string>& colResourcePaths, const std::filesystem::path& pthFolder);
bool WriteResourcePaths(const std::vector<std::string>& colResourcePaths);

// False for a directory that a profile line cannot hold: one with a double
// quote or a line break.
bool CanStandInProfile(std::string_view strDirectory);

// The program's own resources folder: "resources" in the program's folder.
std::filesystem::path ProgramResourcesFolder();

// The list the options dialog starts with: the directories of veafp.pro once
// the options have been confirmed ("InitResourcePaths" present under the
// program key); at the first use only pthProgramResources, which is created.
std::vector<std::string> LoadResourceList(const std::filesystem::path& pthProgramResources = ProgramResourcesFolder());

// A directory as a list line shows it: whole when it has at most 40
// characters, else its first intHead characters, "..." and its last intTail.
std::string ShortenResourcePath(std::string_view strPath, std::size_t intHead = 10, std::size_t intTail = 30);

}  // namespace quillmark
