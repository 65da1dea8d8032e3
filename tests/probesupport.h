#pragma once

// Runs the probe program (tarvik_probe) and reads its "key=value" report.

#include <QtTest/QtTest>

#include <QMultiHash>
#include <QProcess>

using ProbeReport = QMultiHash<QString, QString>;

// Starts `program` with `arguments`, waits for it and reads the probe's
// report from what it prints; empty when it did not end normally with exit
// code 0, with the reason in `failure`. However long it takes: a slow machine
// is no fault, and CTest's time limit ends a run that hangs. Extra variables
// go into its environment, the platform is always offscreen.
inline ProbeReport readProbeReport(const QString &program, const QStringList &arguments,
                                   const QHash<QString, QString> &environment, QString *failure)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    QString why;
    if (!process.waitForFinished(-1)) {
        why = QStringLiteral("did not start: ") + process.errorString();
    } else if (process.exitStatus() != QProcess::NormalExit) {
        why = QStringLiteral("crashed");
    } else if (process.exitCode() != 0) {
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

// The probe run with these arguments.
inline ProbeReport runProbe(const QStringList &arguments, const QHash<QString, QString> &environment = {},
                            QString *failure = nullptr)
{
    return readProbeReport(QStringLiteral(TARVIK_PROBE), arguments, environment, failure);
}

// The probe run by a shell with `arguments` after its name, as they would be
// written on a shell's command line, so that they can be any bytes and any
// number of them.
inline ProbeReport runProbeInShell(const QString &arguments, const QHash<QString, QString> &environment = {},
                                   QString *failure = nullptr)
{
    return readProbeReport(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + arguments, QStringLiteral(TARVIK_PROBE)},
                           environment, failure);
}
