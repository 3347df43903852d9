#include "ClCommunication.h"

#include "TovuUpdateLog.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <limits>

ClCommunication::ClCommunication(QObject* parent) : QObject(parent)
{
    clTimer.setSingleShot(true);
    connect(&clTimer, &QTimer::timeout, this, &ClCommunication::slotTimeout);
    clDeadline.setSingleShot(true);
    connect(&clDeadline, &QTimer::timeout, this, &ClCommunication::slotDeadline);
    connect(&clManager, &QNetworkAccessManager::authenticationRequired, this, &ClCommunication::slotAuthentication);
    connect(&clManager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &ClCommunication::slotProxyAuthentication);
}

ClCommunication::~ClCommunication()
{
    dropReply();
}

void ClCommunication::get(const QUrl& clUrl, qint64 llMax)
{
    dropReply();
    clBuffer.clear();
    llMaxBytes = llMax;

    QNetworkRequest clRequest(clUrl);
    if (clUrl.toString().left(5).toLower() == QLatin1String("https"))
        clRequest.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    qCDebug(lcTovuUpdate) << "GET" << clUrl;
    if (bDesktopProxy) {
        // The desktop's proxy for this address (http_proxy, https_proxy and no_proxy, or
        // the desktop's own settings), asked here rather than through Qt's application
        // proxy, which never proxies a loopback address: a proxy the user set is used as
        // curl and apt would use it.
        const QList<QNetworkProxy> lstProxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(clUrl));
        clManager.setProxy(lstProxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy)));
    }

    pclReply = clManager.get(clRequest);
    connect(pclReply, &QNetworkReply::readyRead, this, &ClCommunication::slotReadyRead);
    connect(pclReply, &QNetworkReply::finished, this, &ClCommunication::slotFinished);
    connect(pclReply, &QNetworkReply::downloadProgress, this, &ClCommunication::slotDownloadProgress);
    connect(pclReply, &QNetworkReply::sslErrors, this, &ClCommunication::requestSslError);
    connect(pclReply, &QNetworkReply::metaDataChanged, this, &ClCommunication::slotMetaDataChanged);
    clTimer.start(lTimeoutMs);
    clSince.start();
    bSizeAnnounced = false;
    followSize(0);
}

void ClCommunication::followSize(qint64 llBytes)
{
    const qint64 llTotalMs = lDeadlineAllowanceMs + llBytes * 1000 / qMax<qint64>(llFloorRate, 1);
    const qint64 llLeftMs = qBound(qint64(0), llTotalMs - clSince.elapsed(), qint64(std::numeric_limits<int>::max()));
    clDeadline.start(int(llLeftMs));
}

void ClCommunication::setProxy(const QNetworkProxy& clProxy)
{
    if (!clProxy.hostName().isEmpty()) {
        bDesktopProxy = false;
        clManager.setProxy(clProxy);
    }
}

void ClCommunication::clearProxy()
{
    // No proxy of the tool's own: the desktop's, looked up for each address (get()).
    bDesktopProxy = true;
    clManager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QByteArray ClCommunication::takeData()
{
    return std::exchange(clBuffer, QByteArray());
}

void ClCommunication::dropReply()
{
    clTimer.stop();
    clDeadline.stop();
    if (!pclReply)
        return;
    QNetworkReply* pclOld = std::exchange(pclReply, nullptr);
    pclOld->disconnect(this);
    pclOld->abort();
    pclOld->deleteLater();
}

void ClCommunication::failTooLarge()
{
    dropReply();
    clBuffer.clear();
    Q_EMIT sigError(QCoreApplication::translate("QObject", "The file is larger than %1 MiB.")
                        .arg(llMaxBytes / (1024 * 1024.0), 0, 'g', 4));
}

void ClCommunication::slotStop()
{
    dropReply();
}

void ClCommunication::slotAuthentication(QNetworkReply*, QAuthenticator*)
{
    // No credentials for the update server: the reply then fails with its own error.
}

void ClCommunication::slotProxyAuthentication(const QNetworkProxy& clProxy, QAuthenticator* pclAuthenticator)
{
    // The settings file's credentials come with its proxy. The desktop's proxy may carry
    // its own in its address (http://user:password@host:port/), which the system's proxy
    // lookup leaves out: they are given once, to that proxy only; refused, the reply fails.
    if (pclAuthenticator == nullptr || !pclAuthenticator->user().isEmpty())
        return;
    for (const char* pszVariable : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"}) {
        const QUrl clUrl(QString::fromLocal8Bit(qgetenv(pszVariable)));
        if (clUrl.isValid() && !clUrl.userName().isEmpty() && clUrl.host() == clProxy.hostName()
            && clUrl.port(-1) == int(clProxy.port())) {
            pclAuthenticator->setUser(clUrl.userName());
            pclAuthenticator->setPassword(clUrl.password());
            return;
        }
    }
}

void ClCommunication::slotReadyRead()
{
    if (!pclReply)
        return;
    clTimer.start(lTimeoutMs);
    if (pclReply->error() == QNetworkReply::NoError && appendAvailable() && !bSizeAnnounced)
        followSize(clBuffer.size());
}

bool ClCommunication::appendAvailable()
{
    if (clBuffer.size() + pclReply->bytesAvailable() > llMaxBytes) {
        failTooLarge();
        return false;
    }
    clBuffer.append(pclReply->readAll());
    return true;
}

void ClCommunication::slotMetaDataChanged()
{
    // A declared size over the bound fails before the body arrives.
    bool bKnown = false;
    const qint64 llDeclared = pclReply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&bKnown);
    if (bKnown && llDeclared > llMaxBytes) {
        failTooLarge();
        return;
    }
    if (bKnown && llDeclared >= 0) {
        bSizeAnnounced = true;
        followSize(llDeclared);
    }
}

void ClCommunication::slotDownloadProgress(qint64 llReceived, qint64 llTotal)
{
    if (llTotal > llMaxBytes) {
        failTooLarge();
        return;
    }
    Q_EMIT sigProgress(llReceived, llTotal);
}

void ClCommunication::slotFinished()
{
    if (!pclReply)
        return;
    clTimer.stop();
    clDeadline.stop();
    if (pclReply->error() == QNetworkReply::NoError && pclReply->bytesAvailable() > 0 && !appendAvailable())
        return;
    QNetworkReply* pclDone = std::exchange(pclReply, nullptr);
    pclDone->disconnect(this);
    pclDone->deleteLater();
    if (pclDone->error() == QNetworkReply::NoError) {
        Q_EMIT sigFinished();
    } else {
        qCInfo(lcTovuUpdate) << "transfer failed:" << pclDone->url() << pclDone->errorString();
        Q_EMIT sigError(pclDone->errorString());
    }
}

void ClCommunication::slotTimeout()
{
    qCInfo(lcTovuUpdate) << "no data for" << lTimeoutMs << "ms";
    // The reply is abandoned here so that nothing of it can reach a later transfer.
    dropReply();
    Q_EMIT sigError(QString());
}

void ClCommunication::slotDeadline()
{
    const qint64 llSeconds = clSince.elapsed() / 1000;
    qCInfo(lcTovuUpdate) << "transfer still going after" << clSince.elapsed() << "ms;" << clBuffer.size() << "bytes";
    dropReply();
    clBuffer.clear();
    Q_EMIT sigError(QCoreApplication::translate("QObject",
                                                "The download did not finish in time: after %1 seconds it was still "
                                                "arriving. The connection is too slow, or the server stopped sending "
                                                "properly. Nothing was installed.")
                        .arg(llSeconds));
}

void ClCommunication::requestSslError(const QList<QSslError>& sslErrorList)
{
    QString strText = QStringLiteral("SSL Errors: ");
    for (const QSslError& clError : sslErrorList)
        strText += clError.errorString() + QLatin1Char('\n');
    // SSL errors are never ignored: the transfer ends here.
    dropReply();
    Q_EMIT sigError(strText);
}
