// Small services that the whole program uses: the registry calls by full key
// path, INI files, replacing placeholders and cutting fields out of texts,
// array helpers, and the temporary and common application-data folders.
//
// The class holds no state; its members are reached through the class name
// (clsSillyFunctions::ChangeString(...)). Registry calls work on the current
// user's settings as this run sees them (ProcessSettingsStore(): the values of
// writes that failed stand in for the file's) and return 0 for success,
// otherwise the Win32 error code (see RegistryError); reads put the caller's
// default into the value when they fail for any reason.
#pragma once

#include "platform/registry/RegistryDefs.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quillmark {

class clsSillyFunctions {
public:
    clsSillyFunctions() = delete;

    // INI files: sections and keys are matched without regard to letter case.
    // The key names of a section, in file order; empty when the file or section is missing.
    static std::vector<std::string> GetKeyList(std::string_view strINIFile, std::string_view strSection);
    // The value of a key (surrounding blanks and one pair of quotes removed), or strDefault.
    static std::string GetPrivateProfile(std::string_view strINIFile, std::string_view strSection,
                                         std::string_view strKey, std::string_view strDefault);
    // Sets the value of a key, adding the section and the key when missing; true when written.
    static bool WritePrivateProfile(std::string_view strINIFile, std::string_view strSection,
                                    std::string_view strKey, std::string_view strValue);

    // 0 when the key was created (with its missing parents) or already existed, 1 on any failure.
    static int32_t CreateRegistryKey(std::string_view strFullKey);
    // 0 when the key exists.
    static int32_t TestRegistryKey(std::string_view strFullKey);
    static int32_t DeleteRegistryKey(std::string_view strFullKey);

    // Writes a value under an existing key: a text as REG_SZ, a number as
    // REG_DWORD. Fractions are rounded to the nearest whole number, halves to
    // the even neighbour (30.5 -> 30, 31.5 -> 32); a number outside the 32-bit
    // range gives ArithmeticOverflow and writes nothing. A Boolean is no value.
    static int32_t SetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                    std::string_view strFieldValue);
    static int32_t SetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                    const char* strFieldValue);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static int32_t SetRegistryValue(std::string_view strFullKey, std::string_view strFieldName, T lngFieldValue)
    {
        if constexpr (std::is_signed_v<T>)
            return SetRegistryNumber(strFullKey, strFieldName, static_cast<int64_t>(lngFieldValue));
        else
            return lngFieldValue > static_cast<uint64_t>(INT32_MAX)
                       ? RegistryError::ArithmeticOverflow
                       : SetRegistryNumber(strFullKey, strFieldName, static_cast<int64_t>(lngFieldValue));
    }
    template <std::floating_point T>
    static int32_t SetRegistryValue(std::string_view strFullKey, std::string_view strFieldName, T dblFieldValue)
    {
        return SetRegistryFraction(strFullKey, strFieldName, static_cast<double>(dblFieldValue));
    }
    static int32_t SetRegistryValue(std::string_view, std::string_view, bool) = delete;

    // Reads a value of the type asked for. A missing key or value, a value
    // stored with another type (UnsupportedType) or out of the range asked for
    // (ArithmeticOverflow), and an unreadable store give the default.
    static int32_t GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                    int32_t& lngFieldValue, int32_t lngDefault);
    static int32_t GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                    int16_t& intFieldValue, int16_t intDefault);
    static int32_t GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                    std::string& strFieldValue, std::string_view strDefault);
    // Reads a REG_SZ or REG_DWORD value as it is stored.
    static int32_t GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                    RegistryData& varFieldValue, const RegistryData& varDefault);

    // Deleting a value that does not exist is no error.
    static int32_t DeleteRegistryValue(std::string_view strFullKey, std::string_view strFieldName);
    // Append each value name (or sub-key name) and one backslash to the list.
    static int32_t GetValueList(std::string_view strFullKey, std::string& strValueList);
    static int32_t GetRegKeyList(std::string_view strFullKey, std::string& strKeyList);

    // strString with the first occurrence of strOldPart (exact comparison) replaced by strNewPart.
    static std::string ChangeString(std::string_view strString, std::string_view strOldPart,
                                    std::string_view strNewPart);

    // Stores the values one after the other from position intStartIndex on.
    // Values beyond the end of the array are not stored; false when any was left out.
    template <typename... Values>
    static bool FillByteArray(int16_t intStartIndex, std::span<uint8_t> bytTheArray, Values... bytValues)
    {
        return FillArray(intStartIndex, bytTheArray, bytValues...);
    }
    template <typename... Values>
    static bool FillIntegerArray(int16_t intStartIndex, std::span<int16_t> intTheArray, Values... intValues)
    {
        return FillArray(intStartIndex, intTheArray, intValues...);
    }

    // The 1-based position of the first element equal to the value (texts
    // compared exactly), 0 when none is.
    static int16_t FindIntegerValueInArray(std::span<const int16_t> intTheArray, int16_t intValue);
    static int16_t FindStringValueInArray(std::span<const std::string> strTheArray, std::string_view strValue);

    // The user's temporary folder, ending with "/".
    static std::string GetTempDir();

    // Field number intPart (from 1) of strSourceString, the fields being
    // separated by the first character of strDivider (a blank when it is
    // empty); the empty text when there is no such field.
    static std::string Extract(std::string_view strSourceString, std::string_view strDivider, int16_t intPart);

    // Creates every missing folder of the path. strPath becomes absolute and
    // ends with "/". False when a level neither exists nor can be created.
    static bool MakeDir(std::string& strPath);

    // The maker's folder for data shared by the program's users: the common
    // application-data folder followed by "Torvane", created when missing,
    // ending with "/".
    static std::string GetAllUsersAppDir();

    template <typename T>
    static void AddToAnyArray(std::vector<T>& AnyArray, T AnyValue)
    {
        AnyArray.push_back(std::move(AnyValue));
    }

private:
    static int32_t SetRegistryNumber(std::string_view strFullKey, std::string_view strFieldName, int64_t lngValue);
    static int32_t SetRegistryFraction(std::string_view strFullKey, std::string_view strFieldName, double dblValue);

    template <typename T, typename... Values>
    static bool FillArray(int16_t intStartIndex, std::span<T> colArray, Values... colValues)
    {
        bool bolAllStored = true;
        std::size_t lngIndex = intStartIndex < 0 ? colArray.size() : static_cast<std::size_t>(intStartIndex);
        auto store = [&](auto varValue) {
            if (lngIndex < colArray.size())
                colArray[lngIndex] = static_cast<T>(varValue);
            else
                bolAllStored = false;
            ++lngIndex;
        };
        (store(colValues), ...);
        return bolAllStored;
    }
};

}  // namespace quillmark
