/*
 * Checks how a stored registry-style value becomes text, first on raw bytes and then through a
 * fake store. The decoding tests hand decodeKeyValue a full-size buffer, a byte count and a type,
 * and look at the text it changes in place. The reading tests put values into a FakeStore, call
 * readKeyValue, and then check the text along with the store's record of opened and closed keys.
 * Each test builds its own buffer or store, so the order they run in does not matter.
 */
#include "platform/keyvalue.h"
#include "systemfakes.h"

#include <QTest>

#include <stdexcept>

using namespace platform;
using namespace std::string_literals;

// The bytes as a buffer of the size the about window reads into, zero-filled past them.
static std::array<unsigned char, keyValueBufferSize> buffered(const std::string &bytes)
{
    std::array<unsigned char, keyValueBufferSize> buffer{};
    // Nothing checks the length here: bytes must not be longer than keyValueBufferSize, or the
    // copy runs past the array.
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return buffer;
}

class KeyValueTest : public QObject
{
    Q_OBJECT

private slots:
    void decodingGivesTheValueAsText_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        const QByteArray entry("kept");
        // The explicit lengths keep the zero bytes, since a QByteArray made from a bare literal
        // ends at its first zero.
        QTest::newRow("a string loses its terminator")
                << uint(store::typeString) << QByteArray("abc\0", 4) << entry << QByteArray("abc");
        QTest::newRow("a string without terminator is taken whole")
                << uint(store::typeString) << QByteArray("abc") << entry << QByteArray("abc");
        // Only one zero is taken off the end, so the one between a and b stays and three bytes are
        // left.
        QTest::newRow("a string keeps zeros inside it")
                << uint(store::typeString) << QByteArray("a\0b\0", 4) << entry << QByteArray("a\0b", 3);
        QTest::newRow("an empty string is empty text")
                << uint(store::typeString) << QByteArray("\0", 1) << entry << QByteArray();
        // One zero byte at the end is dropped for numbers too: 05 01 00 00 becomes 05 01 00, which
        // read backwards at two digits a byte gives 00 01 05.
        QTest::newRow("a number reads most significant byte first")
                << uint(store::typeNumber) << QByteArray("\x05\x01\x00\x00", 4) << QByteArray()
                << QByteArray("&h000105");
        QTest::newRow("a number with a top byte keeps all four")
                << uint(store::typeNumber) << QByteArray("\xef\xbe\xad\xde", 4) << QByteArray()
                << QByteArray("&hDEADBEEF");
        // The earlier text goes between the prefix and the digits: 0A 00 loses its last zero, and
        // "1" followed by "0A" makes &h10A.
        QTest::newRow("a number's digits follow what the text held")
                << uint(store::typeNumber) << QByteArray("\x0a\x00", 2) << QByteArray("1") << QByteArray("&h10A");
        QTest::newRow("another type leaves the text as it was")
                << uint(store::typeBinary) << QByteArray("\x01\x02", 2) << entry << entry;
    }

    void decodingGivesTheValueAsText()
    {
        QFETCH(uint, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);

        const auto buffer = buffered(bytes.toStdString());
        std::string keyVal = before.toStdString();
        QVERIFY(decodeKeyValue(buffer, static_cast<std::uint32_t>(bytes.size()), type, keyVal));
        QCOMPARE(QByteArray::fromStdString(keyVal), after);
    }

    void decodingRefusesNoBytesOrMoreThanTheBuffer_data()
    {
        QTest::addColumn<uint>("byteCount");
        // The suffix is needed because QTest requires a row's data to have exactly the type of its
        // column, here uint.
        QTest::newRow("no bytes") << 0u;
        QTest::newRow("one byte past the buffer") << keyValueBufferSize + 1;
    }

    void decodingRefusesNoBytesOrMoreThanTheBuffer()
    {
        QFETCH(uint, byteCount);
        const auto buffer = buffered("abc");
        std::string keyVal = "kept";
        QVERIFY(!decodeKeyValue(buffer, byteCount, store::typeString, keyVal));
        // A refusal leaves the text alone, unlike a failed readKeyValue, which empties it.
        QCOMPARE(keyVal, "kept"s);
    }

    void readingOpensWithReadAccessOnlyAndClosesTheKey()
    {
        FakeStore fake;
        fake.set(R"(Software\Con espacios)", "Name", store::typeString, "C:\\Archivos de programa\\a.exe\0"s);
        std::string keyVal;
        QVERIFY(readKeyValue(fake, store::localMachine, R"(Software\Con espacios)", "Name", keyVal));
        QCOMPARE(keyVal, "C:\\Archivos de programa\\a.exe"s);
        // Comparing the whole list also proves that the key was opened just once.
        QCOMPARE(fake.accessAsked, std::vector<std::uint32_t>{0x20019});
        QVERIFY(fake.allKeysClosed());
    }

    void readingFailsWithEmptyTextWhenNothingCanBeRead_data()
    {
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("valueName");
        QTest::newRow("missing key") << "Software\\Missing"
                                     << "Name";
        QTest::newRow("missing value") << "Software\\Values"
                                       << "Missing";
        QTest::newRow("value one byte too long") << "Software\\Values"
                                                 << "Long";
    }

    void readingFailsWithEmptyTextWhenNothingCanBeRead()
    {
        QFETCH(QString, keyName);
        QFETCH(QString, valueName);
        FakeStore fake;
        // The text alone fills the buffer, so its terminator is the one byte too many.
        fake.set("Software\\Values", "Long", store::typeString, std::string(keyValueBufferSize, 'a') + '\0');

        std::string keyVal = "held";
        QVERIFY(!readKeyValue(fake, store::localMachine, keyName.toStdString(), valueName.toStdString(), keyVal));
        QVERIFY(keyVal.empty());
        QVERIFY(fake.allKeysClosed());
    }

    void aValueFillingTheWholeBufferIsRead()
    {
        FakeStore fake;
        // This is the largest size accepted, and with no zero at the end no byte is dropped.
        fake.set("Software\\Values", "Fits", store::typeString, std::string(keyValueBufferSize, 'a'));
        std::string keyVal;
        QVERIFY(readKeyValue(fake, store::localMachine, "Software\\Values", "Fits", keyVal));
        QCOMPARE(keyVal, std::string(keyValueBufferSize, 'a'));
    }

    void aValueOfNoBytesThrowsAfterClosingTheKey()
    {
        FakeStore fake;
        fake.set("Software\\Values", "Empty", store::typeBinary, "");
        std::string keyVal = "held";
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 readKeyValue(fake, store::localMachine, "Software\\Values", "Empty", keyVal));
        // The exception leaves the old text in place, where the failures that return false clear
        // it.
        QCOMPARE(keyVal, "held"s);
        QVERIFY(fake.allKeysClosed());
        // One recorded key shows that the store was really opened, so the check above does not
        // pass merely because there was nothing to close.
        QCOMPARE(fake.openKeys.size(), std::size_t{1});
    }
};

// No application object is created, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(KeyValueTest)
#include "tst_keyvalue.moc"
