/*
 * Packs one file as the single deflate entry of a zip archive through libarchive, and reads such
 * an archive back to compare it byte by byte with the source. writeZipArchive writes to a
 * ".partial" file beside the target and renames it only after the archive is closed, so the target
 * name shows only a complete archive. verifyZipArchive takes the same entry name and source path
 * and checks that the archive holds exactly that one entry with the source's bytes. Failures are
 * thrown as ArchiveError.
 */
#include "platform/ziparchive.h"

#include "platform/tempfiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace corvane {

namespace {
// 256 KiB: the size of each copy and comparison buffer, and the block size libarchive reads with.
constexpr qint64 kChunk = 256 * 1024;

struct WriterFree {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct ReaderFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct EntryFree {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

[[noreturn]] void fail(archive* a, const QString& doing)
{
    // A null archive gives number 0, and a missing message gives the text "failed".
    const char* text = a ? archive_error_string(a) : nullptr;
    const int number = a ? archive_errno(a) : 0;
    throw ArchiveError(number, doing + QStringLiteral(": ") + (text ? QString::fromLocal8Bit(text) : QStringLiteral("failed")));
}

void openSource(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw ArchiveError(static_cast<int>(file.error()), QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
}
}  // namespace

ArchiveError::ArchiveError(int number, QString description)
    : std::runtime_error(description.toStdString()), number_(number), description_(std::move(description))
{
}

void writeZipArchive(const QString& archivePath, const QString& entryName, const QString& sourcePath)
{
    if (QFileInfo::exists(archivePath))
        throw ArchiveError(EEXIST, QStringLiteral("the archive %1 exists already").arg(archivePath));
    QFile source(sourcePath);
    // The source is opened before anything is created, so an unreadable source leaves no partial
    // file behind.
    openSource(source);

    const QString partial = archivePath + QStringLiteral(".partial");
    const QByteArray partialName = QFile::encodeName(partial);
    // The guard removes the partial file on every exit, each throw below included; after a
    // successful rename no file is left under that name for it to remove.
    const TempFileGuard removePartial(partial);

    std::unique_ptr<archive, WriterFree> zip(archive_write_new());
    if (!zip)
        throw ArchiveError(ENOMEM, QStringLiteral("cannot start a zip archive"));
    if (archive_write_set_format_zip(zip.get()) != ARCHIVE_OK
        || archive_write_set_options(zip.get(), "zip:compression=deflate") != ARCHIVE_OK)
        fail(zip.get(), QStringLiteral("setting up the zip format"));
    if (archive_write_open_filename(zip.get(), partialName.constData()) != ARCHIVE_OK)
        fail(zip.get(), QStringLiteral("creating %1").arg(archivePath));

    std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
    const QByteArray name = entryName.toUtf8();
    archive_entry_set_pathname_utf8(entry.get(), name.constData());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), source.size());
    archive_entry_set_mtime(entry.get(), QFileInfo(source).lastModified().toSecsSinceEpoch(), 0);
    if (archive_write_header(zip.get(), entry.get()) != ARCHIVE_OK)
        fail(zip.get(), QStringLiteral("writing %1").arg(archivePath));

    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got < 0)
            throw ArchiveError(static_cast<int>(source.error()), QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString()));
        if (got == 0)
            break;
        // A short count from archive_write_data is treated as an error.
        if (archive_write_data(zip.get(), buffer.constData(), static_cast<size_t>(got)) != got)
            fail(zip.get(), QStringLiteral("writing %1").arg(archivePath));
    }
    if (archive_write_finish_entry(zip.get()) != ARCHIVE_OK || archive_write_close(zip.get()) != ARCHIVE_OK)
        fail(zip.get(), QStringLiteral("writing %1").arg(archivePath));
    // Freeing the writer before the rename releases everything libarchive held on the partial
    // file.
    zip.reset();

    // QFile::rename never replaces an existing file.
    QFile written(partial);
    // If a file appeared at the archive path after the check on entry, the rename fails and the
    // guard removes the partial file.
    if (!written.rename(archivePath))
        throw ArchiveError(static_cast<int>(written.error()),
                           QStringLiteral("cannot name the archive %1: %2").arg(archivePath, written.errorString()));
}

void verifyZipArchive(const QString& archivePath, const QString& entryName, const QString& sourcePath)
{
    QFile source(sourcePath);
    openSource(source);

    std::unique_ptr<archive, ReaderFree> zip(archive_read_new());
    if (!zip)
        throw ArchiveError(ENOMEM, QStringLiteral("cannot start reading a zip archive"));
    archive_read_support_format_zip(zip.get());
    archive_read_support_filter_none(zip.get());
    if (archive_read_open_filename(zip.get(), QFile::encodeName(archivePath).constData(), kChunk) != ARCHIVE_OK)
        fail(zip.get(), QStringLiteral("opening %1").arg(archivePath));

    const QString reading = QStringLiteral("reading %1 back").arg(archivePath);
    archive_entry* entry = nullptr;
    int entries = 0;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(zip.get(), &entry)) == ARCHIVE_OK) {
        ++entries;
        const char* name = archive_entry_pathname_utf8(entry);
        // A second entry, an entry without a name, or a name other than `entryName` fails at once.
        if (entries > 1 || name == nullptr || QString::fromUtf8(name) != entryName)
            throw ArchiveError(EINVAL, reading + QStringLiteral(": unexpected entry %1").arg(QString::fromUtf8(name ? name : "")));
        QByteArray data(kChunk, Qt::Uninitialized);
        QByteArray expected(kChunk, Qt::Uninitialized);
        for (;;) {
            const la_ssize_t got = archive_read_data(zip.get(), data.data(), static_cast<size_t>(data.size()));
            if (got < 0)
                fail(zip.get(), reading);
            if (got == 0)
                break;
            // The source is read in step with each chunk the archive yields; a source that runs
            // out first or holds different bytes gives EIO.
            if (source.read(expected.data(), got) != got || std::memcmp(data.constData(), expected.constData(), static_cast<size_t>(got)) != 0)
                throw ArchiveError(EIO, reading + QStringLiteral(": its data differs from %1").arg(sourcePath));
        }
        // Once the entry's data ends, the source must be at its end too; otherwise the archive
        // holds less than the source.
        if (!source.atEnd())
            throw ArchiveError(EIO, reading + QStringLiteral(": it is shorter than %1").arg(sourcePath));
    }
    // The header loop must stop at the archive's end; any other status is a read error.
    if (status != ARCHIVE_EOF)
        fail(zip.get(), reading);
    // An archive with no entries at all ends up here.
    if (entries != 1)
        throw ArchiveError(EINVAL, reading + QStringLiteral(": it holds no entry %1").arg(entryName));
}

}  // namespace corvane
