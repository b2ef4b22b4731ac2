// The real picture loader: Qt's image reader, with its failures and the file system's mapped
// onto the error numbers the board's messages know.
#include "platform/pictures/PictureLoader.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/pictures/QtPicture.h"
#include "platform/runtime/Services.h"

#include <QFile>
#include <QImageReader>

#include <filesystem>
#include <new>
#include <unistd.h>

namespace platform {
namespace {

// The file must be there and readable before the reader is given it, so that a missing file,
// a missing folder and a refused one keep their own numbers.
void checkFile(const std::string& path)
{
    if (path.empty())
        throw AppError(err::FileNotFound);
    if (path.find('\0') != std::string::npos)
        throw AppError(err::BadFileName);
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    const fs::file_status st = fs::status(p, ec);
    if (st.type() == fs::file_type::not_found) {
        const fs::path parent = p.parent_path();
        std::error_code pec;
        throw AppError(parent.empty() || fs::is_directory(parent, pec) ? err::FileNotFound : err::PathNotFound);
    }
    if (ec || st.type() == fs::file_type::directory)
        throw AppError(err::PathFileAccess);
}

int readerErrorNumber(QImageReader::ImageReaderError e)
{
    switch (e) {
    case QImageReader::FileNotFoundError: return err::FileNotFound;
    case QImageReader::DeviceError: return err::DeviceIO;
    default: return err::InvalidPicture; // unknown format, damaged data
    }
}

Picture loadWithQt(const std::string& path)
{
    checkFile(path);
    // Opened here, so that a pipe or device in the file's place is refused and never waited on.
    const int fd = openRegularFile(path);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw AppError(err::PathFileAccess);
    }
    return readPicture(file);
}

} // namespace

Picture readPicture(QIODevice& device)
{
    try {
        QImageReader reader(&device);
        reader.setDecideFormatFromContent(true); // a picture is known by its content, not its name
        if (!reader.canRead())
            throw AppError(readerErrorNumber(reader.error()));
        // A picture larger than the reader may allocate is a shortage of memory, not bad data.
        const QSize size = reader.size();
        const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes)
            throw AppError(err::OutOfMemory);
        QImage image;
        if (!reader.read(&image) || image.isNull())
            throw AppError(readerErrorNumber(reader.error()));
        return fromImage(image);
    } catch (const std::bad_alloc&) {
        throw AppError(err::OutOfMemory);
    }
}

Picture LoadPicture(const std::string& path)
{
    const auto& loader = services().pictures;
    return loader ? loader(path) : loadWithQt(path);
}

} // namespace platform
