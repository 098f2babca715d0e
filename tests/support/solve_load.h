// Shared by the load test and the load benchmark: one solve of a series
// through the main window's Solve command, and the process's memory.
#pragma once

#include "app/main_window_for1.h"
#include "support/worked_examples.h"

#include <QCoreApplication>
#include <QFile>

namespace zorkun::test {

// Solve number i of a series: the real-roots and the complex-mode worked
// example by turns, each handled like a click would be.
inline void solveInTurn(for1 &window, long i)
{
    const WorkedExample &e = i % 2 == 1 ? kComplexRoots : kRealRoots;
    window.Проверка1->setChecked(e.complexMode);
    window.Текст1->setText(e.coefficients.a);
    window.Текст2->setText(e.coefficients.b);
    window.Текст3->setText(e.coefficients.c);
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
