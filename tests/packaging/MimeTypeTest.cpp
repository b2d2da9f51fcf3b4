// The game records' MIME type as an installed system sees it: Qt's MIME
// database (the freedesktop one, read from XDG_DATA_DIRS, which the test
// points at the install tree) types a record by its name and by its first
// line, and the desktop entries' MIME cache opens it with the game.
#include <gtest/gtest.h>

#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace {

const QString RecordType = QStringLiteral("application/x-gridmoor-record");

class MimeTypeTest : public ::testing::Test {
protected:
    // The type of a file named `name` holding `text`, by name and content as a file manager asks.
    QMimeType TypeOf(const QString& name, const QByteArray& text) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        return QMimeDatabase().mimeTypeForFile(path);
    }

    QTemporaryDir dir_;
};

TEST_F(MimeTypeTest, ARecordIsKnownByItsExtension) {
    const QMimeType type = TypeOf(QStringLiteral("game.gridmoor"), "anything\n");
    EXPECT_EQ(type.name(), RecordType);
    EXPECT_EQ(type.comment(), QStringLiteral("Gridmoor game record"));
    EXPECT_TRUE(type.inherits(QStringLiteral("text/plain")));
    EXPECT_TRUE(QMimeDatabase().mimeTypesForFileName(QStringLiteral("a.gridmoor")).contains(type));
}

TEST_F(MimeTypeTest, ARecordWithoutTheExtensionIsKnownByItsFirstLine) {
    struct Case {
        const char* text;
        bool isRecord;
    };
    const Case cases[] = {
        {"gridmoor-record 1\nrows 16\n", true}, {"gridmoor-record 2\n", true},
        {"gridmoor-records 1\n", false},        {" gridmoor-record 1\n", false},
        {"a line\ngridmoor-record 1\n", false},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QMimeType type = TypeOf(QStringLiteral("saved-game-%1").arg(i++), c.text);
        EXPECT_EQ(type.name() == RecordType, c.isRecord)
            << c.text << " typed " << type.name().toStdString();
    }
}

TEST(MimeCache, TheDesktopEntryOpensRecords) {
    QFile cache(qEnvironmentVariable("GRIDMOOR_INSTALL_TREE") +
                QStringLiteral("/usr/share/applications/mimeinfo.cache"));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly)) << cache.fileName().toStdString();
    const QList<QByteArray> lines = cache.readAll().split('\n');
    EXPECT_TRUE(
        lines.contains("application/x-gridmoor-record=io.github.gridmoor.Gridmoor.desktop;"));
}

}  // namespace
