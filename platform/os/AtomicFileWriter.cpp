/*
 * Collects text in a buffer, writes it to a temporary file and puts that file in the target's
 * place. Open must come first, then any number of Write calls, then Commit; Discard, also run by
 * the destructor, ends the work at any point. An open descriptor with an empty pthTemp_ means an
 * unnamed file, while a filled pthTemp_ is a name this writer owns and may unlink. The first write
 * failure stays in ecFailed_ until the next Open, so no later piece can follow a gap.
 */
#include "platform/os/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>

namespace quillmark {

namespace {

// Text is written to the file in pieces of about this size.
constexpr std::size_t kBufferSize = std::size_t{1} << 20;
// Names tried for the temporary file before giving up.
constexpr int kNameAttempts = 100;

std::error_code WriteAll(int intFd, std::string_view strContent)
{
    // One call may take only part of the text: of 10 bytes with 4 written, the last 6 go round
    // again.
    while (!strContent.empty()) {
        const ssize_t lngWritten = ::write(intFd, strContent.data(), strContent.size());
        if (lngWritten < 0) {
            if (errno == EINTR)
                continue;
            return LastSystemError();
        }
        strContent.remove_prefix(static_cast<std::size_t>(lngWritten));
    }
    return {};
}

// Six picks out of 62 characters make a clash unlikely, not impossible; callers create the name
// exclusively and try another when it is taken.
std::string RandomSuffix()
{
    std::random_device device;
    std::mt19937 random(device());
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string strSuffix;
    for (int k = 0; k < 6; ++k)
        strSuffix += kLetters[pick(random)];
    return strSuffix;
}

constexpr std::string_view kTemporaryEnd = ".quillmark-tmp";

// This host, as eight hexadecimal digits (a host name may hold dots and dashes).
const std::string& HostTag()
{
    static const std::string strTag = [] {
        char chrHost[256] = {};
        ::gethostname(chrHost, sizeof chrHost - 1);
        std::uint32_t lngHash = 2166136261u;  // FNV-1a
        for (const char* p = chrHost; *p != '\0'; ++p)
            lngHash = (lngHash ^ static_cast<unsigned char>(*p)) * 16777619u;
        char chrTag[9];
        std::snprintf(chrTag, sizeof chrTag, "%08x", static_cast<unsigned>(lngHash));
        return std::string(chrTag);
    }();
    return strTag;
}

std::filesystem::path FolderOf(const std::filesystem::path& pthTarget)
{
    return pthTarget.has_parent_path() ? pthTarget.parent_path() : std::filesystem::path(".");
}

// The name leaves out the target's own: it has the same short length whatever
// the target's, so a target whose name takes all the bytes a name may have
// can be written too.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& pthTarget)
{
    char chrPid[16];
    // Padded to ten digits, so process 1234 gives 0000001234 and the name keeps its length.
    std::snprintf(chrPid, sizeof chrPid, "%010ld", static_cast<long>(::getpid()));
    return FolderOf(pthTarget) / ("." + HostTag() + "-" + chrPid + "-" + RandomSuffix() + std::string(kTemporaryEnd));
}

// The host tag and process id of a temporary name.
struct TemporaryOwner {
    std::string_view strHost;
    pid_t lngPid = 0;
};

// Takes a name apart from its end. ".1a2b3c4d-0000001234-Ab3xYz.quillmark-tmp" loses its ending,
// the text after the last dot has dashes at 8 and 19 and six characters behind the second, and the
// result is host 1a2b3c4d, process 1234. The host is a view into strName, whose text must outlive
// the result.
std::optional<TemporaryOwner> OwnerOf(std::string_view strName)
{
    if (!strName.starts_with('.') || !strName.ends_with(kTemporaryEnd))
        return std::nullopt;
    strName.remove_suffix(kTemporaryEnd.size());
    // ".<host>-<pid>-<random>", or ".<target name>.<host>-<pid>-<random>" as
    // earlier versions named them.
    const std::size_t lngDot = strName.rfind('.');
    // The bare ending passes the first test too, but leaves nothing here to hold a dot.
    if (lngDot == std::string_view::npos)
        return std::nullopt;
    const std::string_view strOwner = strName.substr(lngDot + 1);
    const std::size_t lngFirst = strOwner.find('-');
    const std::size_t lngLast = strOwner.rfind('-');
    if (lngFirst != 8 || lngLast == lngFirst || strOwner.size() - lngLast - 1 != 6)
        return std::nullopt;
    const std::string_view strPid = strOwner.substr(lngFirst + 1, lngLast - lngFirst - 1);
    TemporaryOwner owner{strOwner.substr(0, lngFirst), 0};
    const auto [end, ec] = std::from_chars(strPid.data(), strPid.data() + strPid.size(), owner.lngPid);
    // The whole text must be a number that fits. Zero and negative ids are refused because kill()
    // takes them for groups of processes.
    if (ec != std::errc() || end != strPid.data() + strPid.size() || owner.lngPid <= 0)
        return std::nullopt;
    return owner;
}

// Signal 0 only probes and sends nothing. A process of another user fails with EPERM, which counts
// as running.
bool ProcessIsGone(pid_t lngPid) { return ::kill(lngPid, 0) != 0 && errno == ESRCH; }

}  // namespace

bool AtomicFileWriter::IsTemporaryName(std::string_view strName) { return OwnerOf(strName).has_value(); }

int AtomicFileWriter::RemoveAbandonedTemporaries(const std::filesystem::path& pthFolder)
{
    int intRemoved = 0;
    std::error_code ecList;
    for (std::filesystem::directory_iterator it(pthFolder, ecList), end; !ecList && it != end; it.increment(ecList)) {
        const std::string strName = it->path().filename().string();
        const std::optional<TemporaryOwner> owner = OwnerOf(strName);
        // A process id means something only on its own host, so files of other hosts sharing the
        // folder stay. Those of this process may belong to another open writer.
        if (!owner || owner->strHost != HostTag() || owner->lngPid == ::getpid() || !ProcessIsGone(owner->lngPid))
            continue;
        std::error_code ecType;
        if (it->is_regular_file(ecType) && ::unlink(it->path().c_str()) == 0)
            ++intRemoved;
    }
    return intRemoved;
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

std::error_code AtomicFileWriter::OpenNamed()
{
    // O_EXCL makes a taken name fail with EEXIST, the only error that leads to another try.
    for (int intAttempt = 0; intAttempt < kNameAttempts && !fdTemp_.IsOpen(); ++intAttempt) {
        pthTemp_ = TemporaryPathFor(pthTarget_);
        // 0666: the umask applies, as to any file the program creates.
        fdTemp_ = FileDescriptor(::open(pthTemp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fdTemp_.IsOpen() && errno != EEXIST) {
            const std::error_code ecOpen = LastSystemError();
            // A name that was not created here must not stay in pthTemp_, or Discard would unlink
            // somebody else's file.
            pthTemp_.clear();
            return ecOpen;
        }
    }
    if (!fdTemp_.IsOpen()) {
        pthTemp_.clear();
        return std::make_error_code(std::errc::file_exists);
    }
    return {};
}

std::error_code AtomicFileWriter::Open(const std::filesystem::path& pthTarget, std::optional<mode_t> modNew)
{
    Discard();
    ecFailed_.clear();
    strBuffer_.clear();
    lngWritten_ = 0;
    lngWritebackFrom_ = 0;
    pthTarget_ = pthTarget;
    RemoveAbandonedTemporaries(FolderOf(pthTarget));

    // The unnamed file is given its name through /proc at the end.
    if (temporary_ == Temporary::UnnamedWherePossible && ::access("/proc/self/fd", X_OK) == 0)
        fdTemp_ = FileDescriptor(::open(FolderOf(pthTarget).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    // Also reached when the unnamed open was tried and refused, as by a file system without
    // O_TMPFILE.
    if (!fdTemp_.IsOpen()) {
        if (std::error_code ecOpen = OpenNamed())
            return ecOpen;
    }

    std::optional<mode_t> modFile = modNew;
    struct stat stsTarget {};
    // The mask drops the file type: 0100644 becomes 0644. An existing target overrides modNew.
    if (::stat(pthTarget.c_str(), &stsTarget) == 0)
        modFile = stsTarget.st_mode & 07777;
    // fchmod ignores the umask, so the mode comes out exact; with neither target nor modNew the
    // mode given at creation stands.
    if (modFile && ::fchmod(fdTemp_.Get(), *modFile) != 0) {
        const std::error_code ecMode = LastSystemError();
        Discard();
        return ecMode;
    }
    strBuffer_.reserve(kBufferSize);
    return {};
}

std::error_code AtomicFileWriter::Write(std::string_view strContent)
{
    if (ecFailed_)
        return ecFailed_;
    if (!fdTemp_.IsOpen())
        return std::make_error_code(std::errc::bad_file_descriptor);
    // The buffer never grows past its size: what does not fit goes out first.
    if (strBuffer_.size() + strContent.size() > kBufferSize) {
        // With 700,000 bytes held, 400,000 more pass the 1,048,576 limit: the held ones go out and
        // the new ones are buffered. Text of the full buffer size or more skips the buffer, after
        // the flush so that the order holds.
        if (const std::error_code error = Flush())
            return error;
        if (strContent.size() >= kBufferSize) {
            ecFailed_ = WriteOut(strContent);
            return ecFailed_;
        }
    }
    strBuffer_.append(strContent);
    return {};
}

std::error_code AtomicFileWriter::Flush()
{
    if (!ecFailed_)
        ecFailed_ = WriteOut(strBuffer_);
    // Emptied on failure too: part of it may already be in the file, and it is not tried again.
    strBuffer_.clear();
    return ecFailed_;
}

std::error_code AtomicFileWriter::WriteOut(std::string_view strContent)
{
    if (const std::error_code error = WriteAll(fdTemp_.Get(), strContent))
        return error;
    // The written part goes to disk while the writing goes on, so that the
    // flush of Commit has only the rest to wait for. Only a start: Commit's
    // fsync still reports any failure.
    constexpr off_t kWritebackStep = off_t{8} << 20;
    lngWritten_ += static_cast<off_t>(strContent.size());
    // With pieces of 1 MiB the eighth starts the disk write of bytes 0 to 8 MiB, and counting
    // begins anew from there.
    if (lngWritten_ - lngWritebackFrom_ >= kWritebackStep) {
        ::sync_file_range(fdTemp_.Get(), lngWritebackFrom_, lngWritten_ - lngWritebackFrom_, SYNC_FILE_RANGE_WRITE);
        lngWritebackFrom_ = lngWritten_;
    }
    return {};
}

std::error_code AtomicFileWriter::Commit()
{
    if (!fdTemp_.IsOpen())
        return ecFailed_ ? ecFailed_ : std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code ecResult = Flush();
    if (!ecResult && ::fsync(fdTemp_.Get()) != 0)
        ecResult = LastSystemError();
    // Has to come before Close, since the link is made through the open descriptor, and after
    // fsync, so that only flushed content gets a name.
    if (!ecResult && pthTemp_.empty())
        ecResult = LinkUnnamed();
    if (fdTemp_.Close() != 0 && !ecResult)
        ecResult = LastSystemError();
    if (!ecResult && ::rename(pthTemp_.c_str(), pthTarget_.c_str()) != 0)
        ecResult = LastSystemError();
    if (ecResult) {
        // Kept so that a later Write or Commit reports this failure and not merely a closed file.
        ecFailed_ = ecResult;
        Discard();
        return ecResult;
    }
    // The name is gone after the rename; kept, it would make the destructor unlink whatever bears
    // it by then.
    pthTemp_.clear();
    // Make the rename itself durable.
    const std::filesystem::path pthFolder = pthTarget_.has_parent_path() ? pthTarget_.parent_path() : ".";
    const FileDescriptor fdFolder(::open(pthFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fdFolder.IsOpen())
        ::fsync(fdFolder.Get());
    return {};
}

// Gives the unnamed file a temporary name beside the target.
std::error_code AtomicFileWriter::LinkUnnamed()
{
    const std::string strOpenFile = "/proc/self/fd/" + std::to_string(fdTemp_.Get());
    for (int intAttempt = 0; intAttempt < kNameAttempts; ++intAttempt) {
        const std::filesystem::path pthName = TemporaryPathFor(pthTarget_);
        // The flag follows the /proc link to the open file. linkat never replaces an existing
        // name, hence a temporary name first and the rename in Commit.
        if (::linkat(AT_FDCWD, strOpenFile.c_str(), AT_FDCWD, pthName.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            pthTemp_ = pthName;
            return {};
        }
        if (errno != EEXIST)
            return LastSystemError();
    }
    return std::make_error_code(std::errc::file_exists);
}

void AtomicFileWriter::Discard()
{
    // An unnamed file vanishes with this close; only a named one needs the unlink. Calling Discard
    // again does nothing.
    fdTemp_.Close();
    if (!pthTemp_.empty())
        ::unlink(pthTemp_.c_str());
    pthTemp_.clear();
    strBuffer_.clear();
}

}  // namespace quillmark
