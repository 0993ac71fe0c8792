/*
 * Puts bytes from memory on disk for loaders that take a path; each call overwrites the last one's
 * content, so read the file before calling again.
 */
#include "scratch_file.h"

#include "fuzz_check.h"

#include <QDir>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace fuzzing {

namespace {

// Made once: creating and removing a file for every input would cost more than the read.
struct ScratchFile
{
    ScratchFile()
    {
        QByteArray dirTemplate = QDir::tempPath().toLocal8Bit() + "/cruciverbe-fuzz-XXXXXX";
        // mkdtemp fills in the X's in place, so dirTemplate then holds the real name.
        FUZZ_CHECK(mkdtemp(dirTemplate.data()) != nullptr);
        directory = dirTemplate;
        localPath = directory + "/scratch.grd";
        path = QString::fromLocal8Bit(localPath);
    }
    ~ScratchFile()
    {
        // rmdir removes only an empty directory, so the file goes first.
        unlink(localPath.constData());
        rmdir(directory.constData());
    }
    QByteArray directory;
    QByteArray localPath;
    QString path;
};

}  // namespace

QString writeScratchFile(const QByteArray& bytes)
{
    static ScratchFile scratch;
    // O_TRUNC drops the tail of a longer earlier input.
    const int fd = open(scratch.localPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FUZZ_CHECK(fd >= 0);
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: go on from done.
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        FUZZ_CHECK(n > 0);
        done += n;
    }
    close(fd);
    return scratch.path;
}

}  // namespace fuzzing
