#include "platform/soundfont_subset.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <vector>

namespace tallimo {

namespace {

// The file's numbers are little-endian, as RIFF has them.
quint32 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }
void setU16(char* p, quint32 v) { qToLittleEndian(quint16(v), p); }
QByteArray le16(quint32 v)
{
    QByteArray b(2, '\0');
    setU16(b.data(), v);
    return b;
}
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A table of fixed-size records of the preset section, its closing record included.
struct Table {
    QByteArray bytes;
    int recordSize = 1;
    int count() const { return int(bytes.size() / recordSize); }
    const char* at(int i) const { return bytes.constData() + qsizetype(i) * recordSize; }
};

// The tables of the preset section, in the order of the file and of FluidSynth's reader.
enum { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, TableCount };
using Tables = std::array<Table, TableCount>;
constexpr std::array<std::pair<const char*, int>, TableCount> tableLayout{
    {{"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4}, {"inst", 22}, {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46}}};

constexpr int presetNumberAt = 20, presetBankAt = 22, presetZonesAt = 24, instrumentZonesAt = 20, sampleLinkAt = 42;
constexpr quint32 instrumentGenerator = 41, sampleGenerator = 53;

// One level of the preset section: the headers (presets or instruments), their zones and the
// zones' modulators and generators. A zone's reference generator names what it plays from the
// level below (an instrument, a sample).
struct Level {
    Table headers, zones, modulators, generators;
    int zonesAt = 0; // where a header holds the index of its first zone
    quint32 referenceGenerator = 0;
};

struct Range {
    int first = 0, end = 0;
};

// The records record `i` of `owners` owns: from its index at `indexAt` up to the next record's.
std::optional<Range> owned(const Table& owners, int i, int indexAt, int available)
{
    if (i + 1 >= owners.count())
        return std::nullopt;
    const Range r{int(u16(owners.at(i) + indexAt)), int(u16(owners.at(i + 1) + indexAt))};
    if (r.first > r.end || r.end > available)
        return std::nullopt;
    return r;
}

// Calls visit(generators, modulators) for every zone of a header; false if an index is out of place.
template <class Visit>
bool visitZones(const Level& level, int header, Visit&& visit)
{
    const auto zones = owned(level.headers, header, level.zonesAt, level.zones.count() - 1);
    if (!zones)
        return false;
    for (int z = zones->first; z < zones->end; ++z) {
        const auto gens = owned(level.zones, z, 0, level.generators.count());
        const auto mods = owned(level.zones, z, 2, level.modulators.count());
        if (!gens || !mods)
            return false;
        visit(*gens, *mods);
    }
    return true;
}

// What the zones of the kept headers refer to in the level below, in ascending order.
std::optional<std::vector<int>> referencesOf(const Level& level, const std::vector<int>& kept, int available)
{
    std::set<int> refs;
    for (int h : kept) {
        const bool ok = visitZones(level, h, [&](Range gens, Range) {
            for (int g = gens.first; g < gens.end; ++g)
                if (u16(level.generators.at(g)) == level.referenceGenerator)
                    refs.insert(int(u16(level.generators.at(g) + 2)));
        });
        if (!ok)
            return std::nullopt;
    }
    if (!refs.empty() && *refs.rbegin() >= available)
        return std::nullopt;
    return std::vector<int>(refs.begin(), refs.end());
}

// Whether the tables hold just the records the indices name, from the first one on.
bool inSequence(const Level& level)
{
    const int zones = int(u16(level.headers.at(level.headers.count() - 1) + level.zonesAt));
    if (u16(level.headers.at(0) + level.zonesAt) != 0 || level.zones.count() != zones + 1)
        return false;
    const int gens = int(u16(level.zones.at(zones))), mods = int(u16(level.zones.at(zones) + 2));
    return u16(level.zones.at(0)) == 0 && u16(level.zones.at(0) + 2) == 0 &&
           (level.generators.count() == gens || level.generators.count() == gens + 1) &&
           (level.modulators.count() == mods || level.modulators.count() == mods + 1);
}

// Whether every header of the level, used or not, has its zones, their generators and modulators
// in order and refers only to records of the level below that are there.
bool everyRecordInPlace(const Level& level, int available)
{
    std::vector<int> every(size_t(level.headers.count() - 1));
    std::iota(every.begin(), every.end(), 0);
    return referencesOf(level, every, available).has_value();
}

std::map<int, int> renumbering(const std::vector<int>& kept)
{
    std::map<int, int> to;
    for (int i = 0; i < int(kept.size()); ++i)
        to[kept[i]] = i;
    return to;
}

// The kept headers with their zones, each record as it was but for the indices: those into the
// tables of the level and the references, numbered anew by `references`.
Level copyKept(const Level& level, const std::vector<int>& kept, const std::map<int, int>& references)
{
    Level out = level;
    for (Table* t : {&out.headers, &out.zones, &out.modulators, &out.generators})
        t->bytes.clear();
    const auto appendHeader = [&](int h) {
        QByteArray record(level.headers.at(h), level.headers.recordSize);
        setU16(record.data() + level.zonesAt, quint32(out.zones.count()));
        out.headers.bytes += record;
    };
    const auto appendZone = [&] { out.zones.bytes += le16(quint32(out.generators.count())) + le16(quint32(out.modulators.count())); };
    for (int h : kept) {
        appendHeader(h);
        visitZones(level, h, [&](Range gens, Range mods) {
            appendZone();
            out.modulators.bytes.append(level.modulators.at(mods.first), qsizetype(mods.end - mods.first) * level.modulators.recordSize);
            for (int g = gens.first; g < gens.end; ++g) {
                QByteArray gen(level.generators.at(g), level.generators.recordSize);
                if (u16(gen.constData()) == level.referenceGenerator)
                    setU16(gen.data() + 2, quint32(references.at(int(u16(gen.constData() + 2)))));
                out.generators.bytes += gen;
            }
        });
    }
    appendHeader(level.headers.count() - 1); // the closing records
    appendZone();
    out.modulators.bytes += QByteArray(level.modulators.recordSize, '\0');
    out.generators.bytes += QByteArray(level.generators.recordSize, '\0');
    return out;
}

Table copySamples(const Table& samples, const std::vector<int>& kept)
{
    const std::map<int, int> to = renumbering(kept);
    Table out{{}, samples.recordSize};
    for (int s : kept) {
        QByteArray record(samples.at(s), samples.recordSize);
        const auto link = to.find(int(u16(record.constData() + sampleLinkAt))); // a stereo partner
        setU16(record.data() + sampleLinkAt, link != to.end() ? quint32(link->second) : 0);
        out.bytes += record;
    }
    out.bytes += QByteArray(samples.at(samples.count() - 1), samples.recordSize);
    return out;
}

MidiPreset presetAt(const Table& headers, int i)
{
    return {int(u16(headers.at(i) + presetBankAt)), int(u16(headers.at(i) + presetNumberAt))};
}

// The presets FluidSynth selects for the asked ones (with its fallbacks for missing ones).
std::vector<int> presetsKept(const Table& headers, const std::set<MidiPreset>& asked)
{
    std::set<MidiPreset> present;
    for (int i = 0; i + 1 < headers.count(); ++i)
        present.insert(presetAt(headers, i));
    std::set<MidiPreset> chosen;
    for (const MidiPreset& a : asked) {
        const std::vector<MidiPreset> tries = a.bank == drumBank ? std::vector<MidiPreset>{a, {drumBank, 0}}
                                                                 : std::vector<MidiPreset>{a, {0, a.program}, {0, 0}};
        for (const MidiPreset& t : tries)
            if (present.count(t)) {
                chosen.insert(t);
                break;
            }
    }
    std::vector<int> kept;
    for (int i = 0; i + 1 < headers.count(); ++i)
        if (chosen.count(presetAt(headers, i)))
            kept.push_back(i);
    return kept;
}

std::optional<Tables> readTables(const QByteArray& section)
{
    Tables tables;
    qsizetype pos = 0;
    for (int t = 0; t < TableCount; ++t) {
        const auto [id, recordSize] = tableLayout[t];
        if (section.size() - pos < 8 || section.mid(pos, 4) != id)
            return std::nullopt;
        const qint64 size = u32(section.constData() + pos + 4);
        pos += 8;
        if (size % recordSize || size < recordSize || size > section.size() - pos)
            return std::nullopt;
        tables[t] = {section.mid(pos, qsizetype(size)), recordSize};
        pos += qsizetype(size);
    }
    return tables;
}

QByteArray writeTables(const Tables& tables)
{
    QByteArray body("pdta");
    for (int t = 0; t < TableCount; ++t)
        body += QByteArray(tableLayout[t].first) + le32(quint32(tables[t].bytes.size())) + tables[t].bytes;
    return "LIST" + le32(quint32(body.size())) + body;
}

// The preset section of a soundfont cut to the kept presets; nullopt if its indices do not hold.
std::optional<QByteArray> cutPresetSection(const QByteArray& section, const std::set<MidiPreset>& asked)
{
    const auto in = readTables(section);
    if (!in)
        return std::nullopt;
    const Level presets{(*in)[Phdr], (*in)[Pbag], (*in)[Pmod], (*in)[Pgen], presetZonesAt, instrumentGenerator};
    const Level instruments{(*in)[Inst], (*in)[Ibag], (*in)[Imod], (*in)[Igen], instrumentZonesAt, sampleGenerator};
    // FluidSynth reads every record and refuses the whole soundfont for one out of place, also in
    // a preset the piece never plays. Such a file is not cut, so that it fails as it did.
    const int instrumentCount = instruments.headers.count() - 1, sampleCount = (*in)[Shdr].count() - 1;
    if (!inSequence(presets) || !inSequence(instruments) || !everyRecordInPlace(presets, instrumentCount) ||
        !everyRecordInPlace(instruments, sampleCount))
        return std::nullopt;
    const std::vector<int> keptPresets = presetsKept(presets.headers, asked);
    const auto keptInstruments = referencesOf(presets, keptPresets, instrumentCount);
    if (keptPresets.empty() || !keptInstruments)
        return std::nullopt;
    const auto keptSamples = referencesOf(instruments, *keptInstruments, sampleCount);
    if (!keptSamples)
        return std::nullopt;
    const Level p = copyKept(presets, keptPresets, renumbering(*keptInstruments));
    const Level i = copyKept(instruments, *keptInstruments, renumbering(*keptSamples));
    return writeTables({p.headers, p.zones, p.modulators, p.generators, i.headers, i.zones, i.modulators, i.generators,
                        copySamples((*in)[Shdr], *keptSamples)});
}

// A list chunk of the given type at the file's position: its contents, or nothing when `keep` is false.
std::optional<QByteArray> readList(QFile& file, const char* type, bool keep)
{
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("LIST") || head.mid(8) != type)
        return std::nullopt;
    const qint64 size = qint64(u32(head.constData() + 4)) - 4;
    if (size < 0 || size > file.size() - file.pos())
        return std::nullopt;
    if (!keep)
        return file.seek(file.pos() + size) ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    QByteArray contents = file.read(size);
    return contents.size() == size ? std::optional<QByteArray>(contents) : std::nullopt;
}

// Whether the INFO list names SoundFont version 2.
bool isVersion2(const QByteArray& info)
{
    for (qsizetype pos = 0; info.size() - pos >= 8;) {
        const qint64 size = u32(info.constData() + pos + 4);
        if (info.mid(pos, 4) == "ifil")
            return size == 4 && info.size() - pos >= 12 && u16(info.constData() + pos + 8) == 2;
        pos += 8 + qsizetype(qMin<qint64>(size, info.size()));
    }
    return false;
}

// The subsets FluidSynth can open, by name. Never destroyed: a subset may outlive the end of main
// on a worker that was left to finish on its own.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<const SoundfontSubset>> byName;
    unsigned made = 0;
};
Registry& registry()
{
    static auto* r = new Registry;
    return *r;
}

// A subset opened by FluidSynth.
struct OpenSubset {
    std::shared_ptr<const SoundfontSubset> subset;
    std::FILE* original = nullptr;
    std::int64_t pos = 0;
};

void* openSubset(const char* name)
{
    std::shared_ptr<const SoundfontSubset> subset;
    {
        std::lock_guard lock(registry().mutex);
        const auto it = registry().byName.find(name);
        if (it != registry().byName.end())
            subset = it->second.lock();
    }
    std::FILE* original = subset ? std::fopen(subset->originalPath().c_str(), "rb") : nullptr;
    return original ? new OpenSubset{std::move(subset), original, 0} : nullptr;
}

int readSubset(void* to, fluid_long_long_t count, void* handle)
{
    auto* f = static_cast<OpenSubset*>(handle);
    if (!f->subset->read(f->original, f->pos, static_cast<char*>(to), count))
        return FLUID_FAILED;
    f->pos += count;
    return FLUID_OK;
}

int seekSubset(void* handle, fluid_long_long_t offset, int origin)
{
    auto* f = static_cast<OpenSubset*>(handle);
    const std::int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? f->pos : f->subset->size();
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END)
        return FLUID_FAILED;
    if (base + offset < 0 || base + offset > f->subset->size())
        return FLUID_FAILED;
    f->pos = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellSubset(void* handle) { return static_cast<OpenSubset*>(handle)->pos; }

int closeSubset(void* handle)
{
    auto* f = static_cast<OpenSubset*>(handle);
    std::fclose(f->original);
    delete f;
    return FLUID_OK;
}

} // namespace

std::shared_ptr<const SoundfontSubset> SoundfontSubset::cut(const std::string& path, const std::set<MidiPreset>& asked)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // The layout FluidSynth reads: RIFF "sfbk" with the lists INFO, sdta and pdta in this order.
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8) != "sfbk" || u32(riff.constData() + 4) != file.size() - 8)
        return nullptr;
    const auto info = readList(file, "INFO", true);
    if (!info || !isVersion2(*info) || !readList(file, "sdta", false))
        return nullptr;
    const qint64 sectionStart = file.pos();
    const auto section = readList(file, "pdta", true);
    const auto cutSection = section ? cutPresetSection(*section, asked) : std::nullopt;
    if (!cutSection)
        return nullptr;
    QByteArray header = riff;
    const qint64 size = sectionStart + cutSection->size();
    header.replace(4, 4, le32(quint32(size - 8)));
    std::shared_ptr<SoundfontSubset> subset(new SoundfontSubset(path, header, sectionStart, *cutSection));
    std::lock_guard lock(registry().mutex);
    subset->name_ = path + "#subset-" + std::to_string(++registry().made);
    registry().byName[subset->name_] = subset;
    return subset;
}

SoundfontSubset::SoundfontSubset(std::string path, QByteArray riffHeader, std::int64_t presetSectionStart, QByteArray presetSection)
    : path_(std::move(path)), riffHeader_(std::move(riffHeader)), presetSectionStart_(presetSectionStart),
      presetSection_(std::move(presetSection))
{
}

SoundfontSubset::~SoundfontSubset()
{
    std::lock_guard lock(registry().mutex);
    registry().byName.erase(name_);
}

bool SoundfontSubset::read(std::FILE* original, std::int64_t pos, char* to, std::int64_t count) const
{
    if (pos < 0 || count < 0 || count > size() - pos)
        return false;
    while (count > 0) {
        std::int64_t n = 0;
        if (pos < riffHeader_.size()) {
            n = std::min<std::int64_t>(count, riffHeader_.size() - pos);
            std::memcpy(to, riffHeader_.constData() + pos, size_t(n));
        } else if (pos < presetSectionStart_) {
            n = std::min(count, presetSectionStart_ - pos);
            if (fseeko(original, off_t(pos), SEEK_SET) != 0 || std::fread(to, 1, size_t(n), original) != size_t(n))
                return false;
        } else {
            n = count;
            std::memcpy(to, presetSection_.constData() + (pos - presetSectionStart_), size_t(n));
        }
        pos += n;
        to += n;
        count -= n;
    }
    return true;
}

void addSoundfontSubsetLoader(fluid_synth_t* synth)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(fluid_synth_get_settings(synth));
    if (!loader)
        return;
    fluid_sfloader_set_callbacks(loader, openSubset, readSubset, seekSubset, tellSubset, closeSubset);
    fluid_synth_add_sfloader(synth, loader);
}

LoadedSoundfont loadSoundfontFor(fluid_synth_t* synth, const std::string& path, const QByteArray& piece)
{
    if (const auto asked = presetsAskedBy(piece))
        if (auto subset = SoundfontSubset::cut(path, *asked)) {
            const int id = fluid_synth_sfload(synth, subset->name().c_str(), 1);
            if (id != FLUID_FAILED)
                return {id, std::move(subset)};
        }
    return {fluid_synth_sfload(synth, path.c_str(), 1), nullptr};
}

} // namespace tallimo
