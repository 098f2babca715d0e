// Shared by the load test and the load benchmark: one solve of a series
// through the main window's Solve command, and the process's memory.
#pragma once

#include "app/main_window_for1.h"

#include <QCoreApplication>
#include <QFile>

namespace zorkun::test {

// Solve number i of a series: 1x² - 3x + 2 (real roots 2 and 1, a 279-byte
// record) and, in complex mode, 1x² + 2x + 5 (roots -1±2i, 341 bytes), by
// turns, each handled like a click would be.
inline void solveInTurn(for1 &window, long i)
{
    const bool complex = i % 2 == 1;
    window.Проверка1->setChecked(complex);
    window.Текст1->setText(QStringLiteral("1"));
    window.Текст2->setText(complex ? QStringLiteral("2") : QStringLiteral("-3"));
    window.Текст3->setText(complex ? QStringLiteral("5") : QStringLiteral("2"));
    window.SkinButton1->click();
    QCoreApplication::processEvents();
}

// Resident set size in KiB, from /proc/self/status; -1 when unknown.
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace zorkun::test
