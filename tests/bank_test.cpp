#include "bank.h"

#include <QTemporaryDir>
#include <QTest>

class BankTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
};

void BankTest::roundTrip() {
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    auto f = bank::File::open(bank::TextFile);
    QVERIFY(f.ok());
    bank::File file = f.take();
    QVERIFY(file.writeText(1, QStringLiteral("Так")).ok());
    QCOMPARE(file.readText(1).value(), QStringLiteral("Так"));
    QVERIFY(file.close().ok());
}

QTEST_GUILESS_MAIN(BankTest)
#include "bank_test.moc"
