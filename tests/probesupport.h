#pragma once

// Runs the probe program (tarvik_probe) and reads its "key=value" report.

#include <QtTest/QtTest>

#include <QMultiHash>
#include <QProcess>

using ProbeReport = QMultiHash<QString, QString>;

// The probe's report; empty when it did not end normally within the time,
// with the reason in `failure`. Extra variables go into its environment, the
// platform is always offscreen.
inline ProbeReport runProbe(const QStringList &arguments, const QHash<QString, QString> &environment = {},
                            QString *failure = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TARVIK_PROBE), arguments);
    const bool ended = process.waitForFinished(60000);
    QString why;
    if (!ended) {
        why = QStringLiteral("did not end within a minute");
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        why = QStringLiteral("ended with exit code %1").arg(process.exitCode());
    }
    if (!why.isEmpty()) {
        if (failure)
            *failure = why + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError().left(2000));
        return {};
    }
    ProbeReport report;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            report.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return report;
}
