#pragma once
// Whole files replaced so that no one ever finds them half-written, and the folders a user's
// files live in. Failures are thrown as AppError with the numbers the user is shown.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

/// Replaces the file at `path` by `bytes`: they go to a new file in the same folder, which is
/// flushed to the disk and then renamed over `path`. On any failure the file at `path` is left
/// exactly as it was and the new file is removed. A new file gets the old one's permissions,
/// or the usual ones for a new file. A link is followed: the file it leads to is replaced, in
/// its own folder, and the link stays. A file whose mode does not let this user write it (even
/// the administrator, when no one may), a folder, a pipe or a device is left as it is (75).
void replaceFileAtomically(const std::string& path, std::string_view bytes);

/// The file that `path` leads to once its links are followed (the file a save replaces); `path`
/// itself when it is no link, or its links go round in a circle.
std::string fileLinkedTo(const std::string& path);

/// Whether new files can be made in `folder`.
bool folderWritable(const std::string& folder);

/// Makes `folder` and the folders above it that are missing.
void makeFolders(const std::string& folder);

/// Whether anything (a file, a folder, ...) is at `path`.
bool pathExists(const std::string& path);

/// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config); empty when neither
/// can be found.
std::string userConfigHome();

/// The user's home folder ($HOME when it is absolute); empty otherwise.
std::string userHome();

/// The system calls that replacing a file and asking for a writable folder make, so that a
/// test can make one of them fail (platform::services().fileCalls).
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int access(const char* path, int mode);
    virtual ssize_t write(int fd, const void* data, size_t n);
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);
};

} // namespace platform
