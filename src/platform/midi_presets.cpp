#include "platform/midi_presets.h"

#include <array>
#include <cstdint>

namespace tallimo {

namespace {

constexpr int channelCount = 16;
constexpr int drumChannel = 9;

// What the events of a piece set on each channel.
struct ChannelUse {
    std::array<std::set<int>, channelCount> programs;
    std::array<std::set<int>, channelCount> banks;    // bank select MSB
    std::array<std::set<int>, channelCount> lowBanks; // bank select LSB
    bool systemExclusive = false;
};

// A cursor over the bytes of the file; every read fails past the end of the current chunk.
struct Cursor {
    const QByteArray& data;
    qsizetype pos = 0;
    qsizetype end = 0;

    int peek() const { return pos < end ? int(uchar(data[pos])) : -1; }
    int next() { return pos < end ? int(uchar(data[pos++])) : -1; }
    bool skip(std::int64_t n)
    {
        if (n < 0 || n > end - pos)
            return false;
        pos += qsizetype(n);
        return true;
    }
    std::int64_t bigEndian(int bytes)
    {
        std::int64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const int b = next();
            if (b < 0)
                return -1;
            v = (v << 8) | b;
        }
        return v;
    }
    // A variable-length number of at most four bytes, as the player reads it; -1 if invalid.
    std::int64_t varLength()
    {
        std::int64_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = next();
            if (b < 0)
                return -1;
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80))
                return v;
        }
        return -1;
    }
    bool skipVarLengthData() { return skip(varLength()); }
};

bool hasSecondDataByte(int type) { return type != 0xc0 && type != 0xd0; }

// One channel message; the status byte is read already.
bool readChannelMessage(Cursor& in, int status, ChannelUse& use)
{
    const int type = status & 0xf0;
    const int channel = status & 0x0f;
    const int first = in.next();
    const int second = hasSecondDataByte(type) ? in.next() : 0;
    if (first < 0 || second < 0)
        return false;
    if (type == 0xc0)
        use.programs[channel].insert(first);
    else if (type == 0xb0 && first == 0)
        use.banks[channel].insert(second);
    else if (type == 0xb0 && first == 32)
        use.lowBanks[channel].insert(second);
    return true;
}

// The events of one track up to its end-of-track event. As in the player, a byte without the
// high bit repeats the last status byte (also a meta or system exclusive one) and is read again
// as the first byte after it.
bool readEvents(Cursor& in, ChannelUse& use)
{
    int running = -1;
    for (;;) {
        if (in.varLength() < 0)
            return false;
        int status = in.peek();
        if (status < 0)
            return false;
        if (status & 0x80)
            in.next();
        else if (running < 0)
            return false;
        else
            status = running;
        running = status;
        if (status == 0xff) {
            const int type = in.next();
            if (type < 0 || !in.skipVarLengthData())
                return false;
            if (type == 0x2f)
                return true;
        } else if (status == 0xf0) {
            use.systemExclusive = true;
            if (!in.skipVarLengthData())
                return false;
        } else if (status > 0xf0 || !readChannelMessage(in, status, use)) {
            return false; // the player refuses other system messages
        }
    }
}

// The next track chunk; chunks of other kinds are passed over, as the player does.
bool readTrack(Cursor& file, ChannelUse& use)
{
    for (;;) {
        const QByteArray id = file.data.mid(file.pos, 4);
        if (!file.skip(4))
            return false;
        const std::int64_t length = file.bigEndian(4);
        if (length < 0 || length > file.end - file.pos)
            return false;
        const qsizetype chunkEnd = file.pos + qsizetype(length);
        if (id == "MTrk") {
            Cursor track{file.data, file.pos, chunkEnd};
            if (!readEvents(track, use))
                return false;
        }
        file.pos = chunkEnd;
        if (id == "MTrk")
            return true;
    }
}

std::set<MidiPreset> drumPresets(const std::set<int>& programs)
{
    std::set<MidiPreset> presets;
    for (int p : programs)
        presets.insert({drumBank, p});
    return presets;
}

std::set<MidiPreset> melodicPresets(const std::set<int>& banks, const std::set<int>& programs)
{
    std::set<MidiPreset> presets;
    for (int b : banks)
        for (int p : programs)
            presets.insert({b, p});
    return presets;
}

std::set<MidiPreset> presetsOf(ChannelUse& use)
{
    std::set<MidiPreset> presets;
    for (int c = 0; c < channelCount; ++c) {
        use.programs[c].insert(0);
        use.banks[c].insert(0);
        if (use.systemExclusive)
            use.banks[c].merge(use.lowBanks[c]);
        if (c == drumChannel || use.systemExclusive)
            presets.merge(drumPresets(use.programs[c]));
        if (c != drumChannel || use.systemExclusive)
            presets.merge(melodicPresets(use.banks[c], use.programs[c]));
    }
    return presets;
}

} // namespace

std::optional<std::set<MidiPreset>> presetsAskedBy(const QByteArray& midi)
{
    Cursor file{midi, 0, midi.size()};
    if (!midi.startsWith("MThd") || !file.skip(4) || file.bigEndian(4) != 6 || !file.skip(2))
        return std::nullopt;
    const std::int64_t tracks = file.bigEndian(2);
    if (tracks <= 0 || !file.skip(2))
        return std::nullopt;
    ChannelUse use;
    for (std::int64_t t = 0; t < tracks; ++t)
        if (!readTrack(file, use))
            return std::nullopt;
    return presetsOf(use);
}

} // namespace tallimo
