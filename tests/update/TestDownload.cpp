// One update run against real peers on 127.0.0.1 (an HTTP server, an HTTPS server with a
// self-signed certificate, a tinyproxy): which URLs are fetched, how hashes are checked
// and retried, the bounds of what a run holds, how failures reach the user (one message
// a run), and how versions compare.
#include "data/ClParseXml.h"
#include "data/ClXmlShapeCheck.h"
#include "tests/support/ClTestHttpServer.h"
#include "tests/support/UpdateTestSupport.h"
#include "update/ClCommunication.h"
#include "update/ClDownload.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace UpdateTestSupport;

namespace {
const QString strManifest = QStringLiteral("/site/tovuupdate/update_firm.xml");
const QString strNetFailure
    = QStringLiteral("Failed to obtain update files. Check the network settings on your computer.\n\n");

// The old message stays first; the reason and what to do follow it.
const QString strAltered = QStringLiteral(
    "Faield to update.\nA downloaded file was damaged or altered on the way, so nothing was installed.\n"
    "Try again later or on another network; if this keeps happening, consult your dealer.");

QString site(const QString& strFile)
{
    return "/site/tovuupdate/" + strFile;
}

// Exposes the version comparison of the run controller.
class ClVersionProbe : public ClDownload
{
public:
    using ClDownload::isNewer;
};
}  // namespace

class TestDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void manifestAndFilesComeFromBaseUrl();
    void alteredFilesAreFetchedFourTimesARun_data();
    void alteredFilesAreFetchedFourTimesARun();
    void failedTransferEndsRunWithOneMessage_data();
    void failedTransferEndsRunWithOneMessage();
    void timeOutAfterNetworkErrorNotShown();
    void manifestAndFileSizeAndDepthBounded();
    void runsRestartAfterCancelAndSuccess();
    void selfSignedCertificateEndsRun();
    void proxyFromSettingsFile();
    void isNewer_data();
    void isNewer();

private:
    // Starts a run whose settings file names strSource (the server's /site/ by default).
    void startRun(QString strSource = {}, const QByteArray& clProxy = "<use>false</use>");
    QList<stDataInfo> received(qsizetype i = 0) const
    {
        return pclSuccess->value(i).value(0).value<QList<stDataInfo>>();
    }
    QString error(qsizetype i = 0) const { return pclError->value(i).value(0).toString(); }

    QTemporaryDir clDir;
    std::unique_ptr<ClTestHttpServer> pclServer;
    std::unique_ptr<ClDownload> pclDownload;
    std::unique_ptr<QSignalSpy> pclSuccess;
    std::unique_ptr<QSignalSpy> pclError;
};

void TestDownload::init()
{
    qRegisterMetaType<QList<stDataInfo>>();
    pclServer = std::make_unique<ClTestHttpServer>();
    QVERIFY(pclServer->listen());
    pclDownload = std::make_unique<ClDownload>();
    pclSuccess = std::make_unique<QSignalSpy>(pclDownload.get(), &ClDownload::sigSuccess);
    pclError = std::make_unique<QSignalSpy>(pclDownload.get(), &ClDownload::sigError);
}

void TestDownload::startRun(QString strSource, const QByteArray& clProxy)
{
    if (strSource.isEmpty())
        strSource = pclServer->baseUrl() + "site/";
    const QString strSettings = clDir.filePath("network.xml");
    QVERIFY(writeSettings(strSettings, strSource, clProxy));
    QVERIFY(pclDownload->start({"-u", "tovuupdate/update_firm.xml", "-nf", strSettings}));
}

void TestDownload::manifestAndFilesComeFromBaseUrl()
{
    QSignalSpy clStart(pclDownload.get(), &ClDownload::sigProgressStart);
    // A plan of no files ends at once, with no progress to show.
    pclServer->setFile(strManifest, manifest({}));
    startRun();
    QVERIFY(pclSuccess->wait(5000));
    QVERIFY(received().isEmpty());
    QCOMPARE(clStart.count(), 0);

    // Three files below the manifest's folder, verified and handed over in order. (The
    // progress they make: tests/app's TestUpdateView.)
    QList<QStringList> lstFiles;
    for (const QString strName : {"a/f1.bin", "f2.bin", "f3.bin"}) {
        lstFiles.append({strName, "1", md5(strName.toLatin1())});
        pclServer->setFile(site(strName), strName.toLatin1());
    }
    pclServer->setFile(strManifest, manifest(lstFiles));
    startRun();
    QVERIFY(pclSuccess->wait(5000));
    QStringList lstPaths;
    for (const ClTestHttpServer::stRequest& stRequest : pclServer->requests())
        lstPaths << stRequest.strPath;
    // Each manifest is followed by a look for its signature (this site publishes none).
    const QString strSignature = strManifest + ".sig";
    QCOMPARE(lstPaths, QStringList({strManifest, strSignature, strManifest, strSignature, site("a/f1.bin"),
                                    site("f2.bin"), site("f3.bin")}));
    QCOMPARE(received(1).size(), 3);
    QCOMPARE(received(1).at(0).strName, QStringLiteral("a/f1.bin"));
    QCOMPARE(received(1).at(0).clData, QByteArray("a/f1.bin"));
    QCOMPARE(clStart.count(), 1);
}

void TestDownload::alteredFilesAreFetchedFourTimesARun_data()
{
    QTest::addColumn<QString>("strHash");  // listed for one.bin
    QTest::addColumn<int>("lDamaged");     // bodies each file is served damaged before its own
    QTest::addColumn<int>("lOneFetches");
    QTest::addColumn<int>("lTwoFetches");
    QTest::newRow("wrong hash") << md5("something else") << 0 << 4 << 0;
    QTest::newRow("upper-case hash of the right file") << md5("one").toUpper() << 0 << 4 << 0;
    // The fourth mismatch of the run is the second one of the second file.
    QTest::newRow("mismatches count over the whole run") << md5("one") << 2 << 3 << 2;
}

void TestDownload::alteredFilesAreFetchedFourTimesARun()
{
    QFETCH(QString, strHash);
    QFETCH(int, lDamaged);
    QFETCH(int, lOneFetches);
    QFETCH(int, lTwoFetches);
    pclServer->setFile(strManifest, manifest({{"one.bin", "1", strHash}, {"two.bin", "1", md5("two")}}));
    const QList<QByteArray> lstDamaged(lDamaged, "damaged");
    pclServer->setFiles(site("one.bin"), lstDamaged + QList<QByteArray> {"one"});
    pclServer->setFiles(site("two.bin"), lstDamaged + QList<QByteArray> {"two"});
    startRun();
    QVERIFY(pclError->wait(5000));
    QCOMPARE(error(), strAltered);
    QCOMPARE(pclServer->requestCount(site("one.bin")), lOneFetches);
    QCOMPARE(pclServer->requestCount(site("two.bin")), lTwoFetches);
}

void TestDownload::failedTransferEndsRunWithOneMessage_data()
{
    QTest::addColumn<QString>("strFailure");
    QTest::addColumn<int>("lAtLeastMs");
    QTest::addColumn<QString>("strShown");  // after strNetFailure
    QTest::newRow("HTTP error shows the reply's text") << "503" << 0 << "Service Unavailable";
    QTest::newRow("manifest stalls past the time-out") << "stall" << 250 << "";
    // Scaled down: a byte every 100 ms keeps the 1 s inactivity time-out from firing; the
    // 4096 bytes announced at 4096 bytes a second, plus 300 ms, give the file 1.3 s.
    QTest::newRow("trickling file ends at its deadline")
        << "trickle" << 1200 << "The download did not finish in time: after 1 seconds";
}

void TestDownload::failedTransferEndsRunWithOneMessage()
{
    QFETCH(QString, strFailure);
    QFETCH(int, lAtLeastMs);
    QFETCH(QString, strShown);
    if (strFailure == "503") {
        pclServer->setStatus(strManifest, 503, "Service Unavailable");
    } else if (strFailure == "stall") {
        pclDownload->communication()->setTimeout(300);
        pclServer->setStall(strManifest, 1000, "<upd");
    } else {
        pclDownload->communication()->setTimeout(1000);
        pclDownload->communication()->setDeadline(300, 4096);
        pclServer->setFile(strManifest, manifest({{"fw.bin", "1", md5(QByteArray(4096, 'F'))}}));
        pclServer->setTrickle(site("fw.bin"), QByteArray(4096, 'F'), 100);
    }
    QElapsedTimer clTimer;
    clTimer.start();
    startRun();
    QVERIFY(pclError->wait(10000));
    QVERIFY2(clTimer.elapsed() >= lAtLeastMs && clTimer.elapsed() < 5000, qPrintable(QString::number(clTimer.elapsed())));
    QVERIFY2(strShown.isEmpty() ? error() == strNetFailure : error().startsWith(strNetFailure) && error().contains(strShown),
             qPrintable(error()));
    // Anything later in the same run (the dead transfer's own end, another error) is
    // not shown again.
    pclDownload->slotError(QStringLiteral("late error"));
    QTest::qWait(500);
    QCOMPARE(pclError->count(), 1);
    QCOMPARE(pclSuccess->count(), 0);
}

void TestDownload::timeOutAfterNetworkErrorNotShown()
{
    pclDownload->communication()->setTimeout(1000);
    pclServer->setStall(strManifest, 1000, "<upd");
    QSignalSpy clTransferErrors(pclDownload->communication(), &ClCommunication::sigError);
    startRun();
    QTRY_COMPARE(pclServer->requestCount(strManifest), 1);
    // The server goes away in the middle of the body, well before the time-out.
    pclServer.reset();
    QVERIFY(pclError->wait(900));
    QVERIFY2(error().startsWith(strNetFailure) && error() != strNetFailure, qPrintable(error()));
    // Past the time-out: the transfer that failed has nothing more to say.
    QTest::qWait(1300);
    QCOMPARE(clTransferErrors.count(), 1);
    QCOMPARE(pclError->count(), 1);
}

void TestDownload::manifestAndFileSizeAndDepthBounded()
{
    // A manifest sent without a length is read up to 1 MiB, and not a byte further.
    const QByteArray clOpen("<update>"), clClose("</update>");
    pclServer->setChunked(strManifest,
                          clOpen + QByteArray(ClDownload::llMaxManifestBytes - clOpen.size() - clClose.size(), ' ')
                              + clClose);
    startRun();
    QVERIFY(pclSuccess->wait(5000));
    pclServer->setChunked(strManifest, "<update>" + QByteArray(ClDownload::llMaxManifestBytes, ' ') + "</update>");
    startRun();
    QVERIFY(pclError->wait(5000));
    QVERIFY(error(0).startsWith(strNetFailure));

    // A file announcing more than 256 MiB is refused before its body is read.
    pclServer->setFile(strManifest, manifest({{"huge.bin", "1", md5("x")}}));
    pclServer->setStall(site("huge.bin"), ClDownload::llMaxFileBytes + 1, "xxxx");
    startRun();
    QVERIFY(pclError->wait(5000));
    QVERIFY(error(1).startsWith(strNetFailure));
    QVERIFY(error(1).contains("256"));

    // One level deeper than allowed: the manifest is not read, so neither its file nor
    // the one the earlier manifest listed is fetched.
    const QByteArray clDeep = QByteArray("<a>").repeated(ClXmlShapeCheck::lMaxDepth)
        + QByteArray("</a>").repeated(ClXmlShapeCheck::lMaxDepth);
    pclServer->setFile(strManifest, manifest({{"deep.bin", "1", md5("x")}}).replace("</update>", clDeep + "</update>"));
    startRun();
    QVERIFY(pclSuccess->wait(5000));
    QVERIFY(received().isEmpty());
    QCOMPARE(pclServer->requestCount(site("deep.bin")), 0);
    QCOMPARE(pclServer->requestCount(site("huge.bin")), 1);
}

void TestDownload::runsRestartAfterCancelAndSuccess()
{
    pclServer->setFile(strManifest, manifest({{"fw.bin", "1", md5("fw")}}));
    pclServer->setStall(site("fw.bin"));
    startRun();
    QTRY_COMPARE(pclServer->requestCount(site("fw.bin")), 1);
    pclDownload->slotCancel();
    QTest::qWait(200);
    QCOMPARE(pclError->count() + pclSuccess->count(), 0);

    // Each later run plans only its own manifest's files.
    pclServer->setFile(site("fw.bin"), "fw");
    for (int i = 0; i < 2; ++i) {
        startRun();
        QVERIFY(pclSuccess->wait(5000));
        QCOMPARE(received(i).size(), 1);
        QCOMPARE(pclServer->requestCount(site("fw.bin")), 2 + i);
    }
}

void TestDownload::selfSignedCertificateEndsRun()
{
    const QString strKey = clDir.filePath("key.pem");
    const QString strCert = clDir.filePath("cert.pem");
    QCOMPARE(QProcess::execute("openssl",
                               {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                "-keyout", strKey, "-out", strCert, "-days", "2", "-subj", "/CN=tovu-test.invalid",
                                "-addext", "subjectAltName=IP:127.0.0.1"}),
             0);
    const QSslCertificate clCertificate = QSslCertificate::fromPath(strCert).value(0);
    ClTestHttpServer clTls;
    QVERIFY(clTls.listen(clCertificate, QSslKey(readFile(strKey), QSsl::Ec)));
    clTls.setFile("/tovuupdate/update_firm.xml", manifest({}));

    startRun(clTls.baseUrl());
    QVERIFY(pclError->wait(10000));
    QVERIFY2(error().startsWith(strNetFailure + "SSL Errors: "), qPrintable(error()));
    // One line for each fault the certificate has for this host.
    const QList<QSslError> lstExpected = QSslCertificate::verify({clCertificate}, "127.0.0.1");
    QVERIFY(!lstExpected.isEmpty());
    for (const QSslError& clError : lstExpected)
        QVERIFY2(error().contains(clError.errorString() + "\n"), qPrintable(clError.errorString()));
    QVERIFY(clTls.requests().isEmpty());  // nothing was asked over the untrusted link

    // Trusted by the default configuration, and named with the scheme in capitals: the
    // run goes over TLS with that configuration. (Another port: Qt keeps the connection
    // it made to the first, with the configuration of then.)
    ClTestHttpServer clTrusted;
    QVERIFY(clTrusted.listen(clCertificate, QSslKey(readFile(strKey), QSsl::Ec)));
    clTrusted.setFile("/tovuupdate/update_firm.xml", manifest({}));
    const QSslConfiguration clBefore = QSslConfiguration::defaultConfiguration();
    QSslConfiguration clTrusting = clBefore;
    clTrusting.addCaCertificate(clCertificate);
    QSslConfiguration::setDefaultConfiguration(clTrusting);
    startRun(clTrusted.baseUrl().replace("https://", "HTTPS://"));
    const bool bSucceeded = pclSuccess->wait(10000);
    QSslConfiguration::setDefaultConfiguration(clBefore);
    QVERIFY2(bSucceeded, qPrintable(error(1)));
    QCOMPARE(clTrusted.requests().size(), 2);  // the manifest and the look for its signature
}

void TestDownload::proxyFromSettingsFile()
{
    // A tinyproxy that wants alice's password and marks what it forwards ("Via").
    QTcpServer clProbe;
    QVERIFY(clProbe.listen(QHostAddress::LocalHost, 0));
    const quint16 usPort = clProbe.serverPort();
    clProbe.close();
    const QString strConfig = clDir.filePath("tinyproxy.conf");
    QVERIFY(writeFile(strConfig,
                      "Port " + QByteArray::number(usPort)
                          + "\nListen 127.0.0.1\nAllow 127.0.0.1\nBasicAuth alice s3cr3t\n"));
    QProcess clProxy;
    clProxy.start(QStandardPaths::findExecutable("tinyproxy", {"/usr/bin", "/usr/sbin"}), {"-d", "-c", strConfig});
    QVERIFY2(clProxy.waitForStarted(5000), "tinyproxy did not start (scripts/setup.sh --test installs it)");
    auto accepting = [&] {
        QTcpSocket clSocket;
        clSocket.connectToHost(QHostAddress::LocalHost, usPort);
        return clSocket.waitForConnected(100);
    };
    QTRY_VERIFY(accepting());

    pclServer->setFile(strManifest, manifest({{"fw.bin", "1", md5("firmware")}}));
    pclServer->setFile(site("fw.bin"), "firmware");
    const QByteArray clAt = "<ip>127.0.0.1</ip><port>" + QByteArray::number(usPort) + "</port><type>3</type>";
    const QByteArray clAlice = "<authorization><use>true</use><user>alice</user>";
    const struct
    {
        const char* pszCase;
        QByteArray clProxy;
        bool bPasses;
        bool bViaProxy;
        // The desktop's proxy, as the environment gives it ("" none).
        QByteArray clEnvironment = QByteArray();
    } aCases[] = {
        // "czNjcjN0" is "s3cr3t" in Base64.
        {"Base64 password",
         "<use>true</use>" + clAt + clAlice + "<password type=\"base64\">czNjcjN0</password></authorization>", true,
         true},
        {"plain password", "<use>true</use>" + clAt + clAlice + "<password>s3cr3t</password></authorization>", true,
         true},
        // The proxy refuses requests without its credentials.
        {"credentials only when exactly true",
         "<use>true</use>" + clAt
             + "<authorization><use>TRUE</use><user>alice</user><password>s3cr3t</password></authorization>",
         false, false},
        {"empty ip keeps the proxy off", "<use>true</use><ip></ip><port>" + QByteArray::number(usPort) + "</port>",
         true, false},
        // The same long-lived controller goes direct once the file switches the proxy off.
        {"proxy off", "<use>false</use>" + clAt, true, false},
        // Without a proxy of its own the tool takes the desktop's, and its own one wins.
        {"desktop's proxy", "<use>false</use>", true, true,
         "http://alice:s3cr3t@127.0.0.1:" + QByteArray::number(usPort) + "/"},
        {"file's proxy over the desktop's",
         "<use>true</use>" + clAt + clAlice + "<password>s3cr3t</password></authorization>", true, true,
         "http://127.0.0.1:9/"},
    };
    for (const auto& stCase : aCases) {
        if (stCase.clEnvironment.isEmpty())
            qunsetenv("http_proxy");
        else
            qputenv("http_proxy", stCase.clEnvironment);
        pclSuccess->clear();
        pclError->clear();
        const qsizetype lFirst = pclServer->requests().size();
        startRun({}, stCase.clProxy);
        QTRY_VERIFY_WITH_TIMEOUT(pclSuccess->count() + pclError->count() > 0, 10000);
        QVERIFY2(pclSuccess->count() == (stCase.bPasses ? 1 : 0), stCase.pszCase);
        // Refused by the proxy: nothing reached the server. Otherwise the manifest, the
        // look for its signature and the file did, each marked by the proxy exactly when
        // it was used.
        QVERIFY2(pclServer->requests().size() - lFirst == (stCase.bPasses ? 3 : 0), stCase.pszCase);
        for (qsizetype i = lFirst; i < pclServer->requests().size(); ++i)
            QVERIFY2(pclServer->requests().at(i).clHeaders.contains("tinyproxy") == stCase.bViaProxy, stCase.pszCase);
    }
    qunsetenv("http_proxy");
    clProxy.terminate();
    clProxy.waitForFinished(3000);
}

void TestDownload::isNewer_data()
{
    QTest::addColumn<QString>("strOffered");
    QTest::addColumn<QString>("strInstalled");
    QTest::addColumn<bool>("bNewer");
    QTest::newRow("last component greater") << "01.00.038"
                                            << "01.00.037" << true;
    QTest::newRow("equal") << "01.00.037"
                           << "01.00.037" << false;
    QTest::newRow("longer is newer") << "1.2.1"
                                     << "1.2" << true;
    QTest::newRow("numeric, not textual") << "01.10.000"
                                          << "01.09.999" << true;
    QTest::newRow("non-number reads as 0") << "1a.5"
                                           << "0.4" << true;
}

void TestDownload::isNewer()
{
    QFETCH(QString, strOffered);
    QFETCH(QString, strInstalled);
    QFETCH(bool, bNewer);
    QCOMPARE(ClVersionProbe().isNewer(strOffered, strInstalled), bNewer);
}

QTEST_MAIN(TestDownload)
#include "TestDownload.moc"
