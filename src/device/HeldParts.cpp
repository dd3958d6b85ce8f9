// SPDX-License-Identifier: GPL-2.0-or-later
#include "HeldParts.h"

#include <iterator>

using command::C553;
using command::C560;

namespace {

// A part is the row and, for rows that address one of several slots, the
// frame byte that names the slot.
constexpr int kWhole = -1;

int familyOf(const command::Row &row)
{
    const auto &t = command::table553();
    return &row >= t.data() && &row < t.data() + t.size() ? 0 : 1;
}

int addressByte(const command::Row &row)
{
    if (&row == &command::row(C553::SetKeyMatrix) || &row == &command::row(C553::SetMacroKey) ||
        &row == &command::row(C553::SetLED8StageColor) ||
        &row == &command::row(C560::SetReportRate) || &row == &command::row(C560::SetCurrentDPI) ||
        &row == &command::row(C560::SetKeyMatrix) || &row == &command::row(C560::SetProfile) ||
        &row == &command::row(C560::SetMacroKey))
        return 1;
    if (&row == &command::row(C553::SetGunData))
        return 5; // the gun slot, after the three values
    return kWhole;
}

int key(const command::Row &row, int address)
{
    return (familyOf(row) << 16) | (row.code << 8) | (address & 0xFF);
}

} // namespace

int HeldParts::partOf(const command::Row &row, const frame::Frame &frame)
{
    // The current key matrix and the current on-device profile are the
    // mouse's own to change (its gun buttons cycle them) without a report:
    // they are always sent.
    if (row.exchange == command::Exchange::Query ||
        &row == &command::row(C553::SetCurrentKeyMatrix) ||
        &row == &command::row(C560::SetCurrentProfile))
        return -1;
    const int at = addressByte(row);
    return key(row, at == kWhole ? 0 : frame[std::size_t(at)]);
}

QByteArray HeldParts::content(const frame::Frame &frame, const uchar *data, int dataLength)
{
    QByteArray bytes(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
    if (data && dataLength > 0)
        bytes.append(reinterpret_cast<const char *>(data), dataLength);
    return bytes;
}

bool HeldParts::holds(int part, const QByteArray &content) const
{
    const auto it = parts.constFind(part);
    return part >= 0 && it != parts.constEnd() && *it == content;
}

void HeldParts::took(int part, const QByteArray &content)
{
    if (part < 0)
        return;
    parts.insert(part, content);
    if (part == key(command::row(C553::SetDPISet), 0))
        forget(key(command::row(C553::SetCurrentDPI), 0));
    else if ((part & ~0xFF) == (key(command::row(C560::SetProfile), 0) & ~0xFF))
        forget(key(command::row(C560::SetCurrentDPI), part & 0xFF));
}

void HeldParts::forget(int part)
{
    parts.remove(part);
}

void HeldParts::forgetAll()
{
    parts.clear();
}

void HeldParts::forgetCurrentStage()
{
    forget(key(command::row(C553::SetCurrentDPI), 0));
    const int stage560 = key(command::row(C560::SetCurrentDPI), 0) & ~0xFF;
    for (auto it = parts.begin(); it != parts.end();)
        it = (it.key() & ~0xFF) == stage560 ? parts.erase(it) : std::next(it);
}
