// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "CommandTable.h"

#include <QByteArray>
#include <QHash>

// What the mouse holds, as far as this program knows: for each part of its
// state that a command sets on its own (a key matrix, a macro slot, the DPI
// table, the report rate of one on-device profile, a profile block, ...) the
// frame and data last sent and taken. A part is unknown until then, and again
// after a failed exchange, a new connection, or another program's turn with
// the mouse. A profile switch leaves out the parts the mouse already holds.
class HeldParts
{
public:
    // The part a setting frame sets; -1 for a frame that is always sent (a
    // query, a choice the mouse also makes by itself).
    static int partOf(const command::Row &row, const frame::Frame &frame);

    bool holds(int part, const QByteArray &content) const;
    // Taken by the mouse. Parts the mouse may change by itself when this one
    // is set (the current stage within a new DPI table or profile block)
    // become unknown.
    void took(int part, const QByteArray &content);
    void forget(int part);
    void forgetAll();
    // The mouse's own DPI button moved the current stage.
    void forgetCurrentStage();
    bool knowsAnything() const { return !parts.isEmpty(); }

    // The frame and data block of a setting, as compared.
    static QByteArray content(const frame::Frame &frame, const uchar *data, int dataLength);

private:
    QHash<int, QByteArray> parts;
};
