#!/usr/bin/env python3
"""Writes the background music of Tallimo: assets/Geluid/standbyme.mid.

A cheerful General MIDI arrangement of the traditional round "Vader Jacob"
(Frere Jacques), about one minute long:

  bars  0- 1  intro: drums, bass, chords and a glockenspiel call
  bars  2- 9  the tune on glockenspiel
  bars 10-21  the tune as a round in three voices
              (glockenspiel, flute two bars later, marimba four bars later)
  bars 22-29  one tone higher: flute with glockenspiel in thirds above it
  bars 30-32  "bim bam bom" twice, slowing down, and a closing chord

Standard library only, no randomness: every run writes the same bytes.
Usage: python3 tools/music/make_music.py [output path]
"""

import os
import struct
import sys

PPQ = 480                     # ticks per quarter note
BAR = 4 * PPQ                 # 4/4 time
TEMPO_BPM = 132               # lively

# General MIDI programs (0-based) and channels (0-based; 9 is percussion).
GLOCKENSPIEL, MARIMBA, PIANO, ACOUSTIC_BASS, FLUTE = 9, 12, 0, 32, 73
CH_GLOCK, CH_FLUTE, CH_MARIMBA, CH_CHORDS, CH_BASS, CH_DRUMS = 0, 1, 2, 3, 4, 9

# General MIDI percussion keys.
KICK, CLAP, HIHAT, CRASH, TAMBOURINE, TRIANGLE = 36, 39, 42, 49, 54, 81

MAJOR = [0, 2, 4, 5, 7, 9, 11]


def degree_pitch(degree, tonic):
    """Pitch of a scale degree (0 = tonic, may be negative) in a major key."""
    octave, step = divmod(degree, 7)
    return tonic + 12 * octave + MAJOR[step]


# The tune as (scale degree, length in eighths), one bar per list.
# Bars come in pairs: each line of the song is sung twice.
Q, H, E = 2, 4, 1
TUNE_BARS = [
    [(0, Q), (1, Q), (2, Q), (0, Q)],                         # Va-der Ja-cob
    [(0, Q), (1, Q), (2, Q), (0, Q)],
    [(2, Q), (3, Q), (4, H)],                                 # slaapt gij nog
    [(2, Q), (3, Q), (4, H)],
    [(4, E), (5, E), (4, E), (3, E), (2, Q), (0, Q)],         # alle klokken luiden
    [(4, E), (5, E), (4, E), (3, E), (2, Q), (0, Q)],
    [(0, Q), (-3, Q), (0, H)],                                # bim bam bom
    [(0, Q), (-3, Q), (0, H)],
]

# A second voice a third above the tune; the "bim bam bom" bars get their
# own line so that it sits on the chords below.
THIRDS_BARS = [[(d + 2, n) for d, n in bar] for bar in TUNE_BARS[:6]] + [
    [(2, Q), (1, Q), (2, H)],
    [(2, Q), (1, Q), (2, H)],
]


class Track:
    def __init__(self, name):
        self.name = name
        self.events = []          # (tick, order, bytes)

    def add(self, tick, data, order=1):
        self.events.append((tick, order, bytes(data)))

    def meta(self, tick, kind, payload, order=0):
        self.add(tick, bytes([0xFF, kind]) + vlq(len(payload)) + payload, order)

    def program(self, tick, channel, program):
        self.add(tick, [0xC0 | channel, program], order=0)

    def control(self, tick, channel, controller, value):
        self.add(tick, [0xB0 | channel, controller, value], order=0)

    def note(self, tick, length, channel, pitch, velocity):
        # Note offs sort before note ons at the same tick, so a repeated
        # note is never cut short by the end of the one before it.
        self.add(tick, [0x90 | channel, pitch, velocity], order=2)
        self.add(tick + length, [0x80 | channel, pitch, 0], order=1)

    def chunk(self):
        body = bytearray()
        self.events.sort(key=lambda e: (e[0], e[1]))
        name = self.name.encode('ascii')
        body += b'\x00\xff\x03' + vlq(len(name)) + name
        last = 0
        for tick, _, data in self.events:
            body += vlq(tick - last) + data
            last = tick
        body += b'\x00\xff\x2f\x00'
        return b'MTrk' + struct.pack('>I', len(body)) + bytes(body)

    def end_tick(self):
        return max((t for t, _, _ in self.events), default=0)


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def tempo_payload(bpm):
    return struct.pack('>I', round(60_000_000 / bpm))[1:]


def play_line(track, channel, bars, start_bar, tonic, velocity, legato=0.9):
    """Plays bars of (degree, eighths) from start_bar on."""
    for i, bar in enumerate(bars):
        tick = (start_bar + i) * BAR
        for degree, eighths in bar:
            length = eighths * PPQ // 2
            track.note(tick, int(length * legato), channel,
                       degree_pitch(degree, tonic), velocity)
            tick += length


def build():
    conductor = Track('Vader Jacob')
    glock = Track('Glockenspiel')
    flute = Track('Fluit')
    marimba = Track('Marimba')
    chords = Track('Akkoorden')
    bass = Track('Bas')
    drums = Track('Slagwerk')

    # Conductor: 4/4, C major, lively tempo with a small slowing at the end.
    conductor.meta(0, 0x58, bytes([4, 2, 24, 8]))
    conductor.meta(0, 0x59, bytes([0, 0]))
    conductor.meta(0, 0x51, tempo_payload(TEMPO_BPM))
    conductor.meta(22 * BAR, 0x59, bytes([2, 0]))          # D major
    conductor.meta(31 * BAR, 0x51, tempo_payload(120))
    conductor.meta(31 * BAR + 2 * PPQ, 0x51, tempo_payload(108))
    conductor.meta(32 * BAR, 0x51, tempo_payload(96))

    # Instruments, volume and pan.
    setup = [
        (glock, CH_GLOCK, GLOCKENSPIEL, 100, 54),
        (flute, CH_FLUTE, FLUTE, 100, 76),
        (marimba, CH_MARIMBA, MARIMBA, 105, 40),
        (chords, CH_CHORDS, PIANO, 78, 70),
        (bass, CH_BASS, ACOUSTIC_BASS, 110, 64),
        (drums, CH_DRUMS, 0, 90, 64),
    ]
    for track, channel, program, volume, pan in setup:
        track.control(0, channel, 7, volume)
        track.control(0, channel, 10, pan)
        track.control(0, channel, 91, 30)                   # a little reverb
        track.program(0, channel, program)

    C4, D4 = 60, 62
    last_bar = 32                                           # the closing chord

    def tonic_of(bar):
        return D4 if bar >= 22 else C4

    # Intro call on the glockenspiel: a rising arpeggio, then "bim bam bom".
    play_line(glock, CH_GLOCK, [
        [(0, E), (2, E), (4, E), (7, E), (9, E), (7, E), (4, E), (2, E)],
        [(0, Q), (-3, Q), (0, H)],
    ], 0, 72, 88)

    # First time through: the tune alone on the glockenspiel.
    play_line(glock, CH_GLOCK, TUNE_BARS, 2, 72, 100)

    # The round: three voices, each entering two bars after the one before.
    play_line(glock, CH_GLOCK, TUNE_BARS, 10, 72, 96)
    play_line(flute, CH_FLUTE, TUNE_BARS, 12, 72, 92, legato=0.95)
    play_line(marimba, CH_MARIMBA, TUNE_BARS, 14, 60, 100)

    # One tone higher: flute with the glockenspiel a third above it.
    play_line(flute, CH_FLUTE, TUNE_BARS, 22, 74, 100, legato=0.95)
    play_line(glock, CH_GLOCK, THIRDS_BARS, 22, 74, 84)

    # Ending: "bim bam bom" twice on all three, then the closing note.
    ending = [[(0, Q), (-3, Q), (0, H)], [(0, Q), (-3, Q), (0, H)]]
    ending_thirds = [[(2, Q), (1, Q), (2, H)], [(2, Q), (1, Q), (2, H)]]
    play_line(flute, CH_FLUTE, ending + [[(0, 8)]], 30, 74, 100)
    play_line(glock, CH_GLOCK, ending_thirds + [[(2, 8)]], 30, 74, 86)
    play_line(marimba, CH_MARIMBA, ending + [[(0, 8)]], 30, 62, 96)

    # Bass and chords: oom-pah, root and fifth on the beats, chord on the
    # off-beats; a small walk leads into every new section.
    walks = {1: [0, 2, 4, 2], 9: [0, 1, 2, 4], 21: [0, 2, 4, 5], 29: [0, 2, 4, 6]}
    for bar in range(last_bar):
        tick = bar * BAR
        tonic = tonic_of(bar)
        root = tonic - 24
        if bar in walks:
            steps = walks[bar]
            if bar == 21:
                # C E G A: A leads up to the new key of D.
                pitches = [root, root + 4, root + 7, root + 9]
            else:
                pitches = [degree_pitch(s, root) for s in steps]
            for beat, pitch in enumerate(pitches):
                bass.note(tick + beat * PPQ, PPQ * 9 // 10, CH_BASS, pitch, 96)
        else:
            bass.note(tick, PPQ * 9 // 10, CH_BASS, root, 100)
            bass.note(tick + 2 * PPQ, PPQ * 9 // 10, CH_BASS, root - 5, 90)
        triad = [tonic - 5, tonic, tonic + 4]               # G3 C4 E4 in C
        for beat in (1, 3):
            for pitch in triad:
                chords.note(tick + beat * PPQ, PPQ * 2 // 5, CH_CHORDS, pitch, 58)

    # Closing chord and bass.
    end = last_bar * BAR
    bass.note(end, BAR, CH_BASS, D4 - 24, 100)
    for pitch in (D4 - 5, D4, D4 + 4, D4 + 7):
        chords.note(end, BAR, CH_CHORDS, pitch, 64)

    # Light percussion: hi-hat eighths, kick on 1 and 3, hand clap on 2 and
    # 4, tambourine in the last verse, a crash at every new section.
    for bar in range(last_bar):
        tick = bar * BAR
        for eighth in range(8):
            velocity = 52 if eighth % 2 == 0 else 34
            drums.note(tick + eighth * PPQ // 2, PPQ // 4, CH_DRUMS, HIHAT, velocity)
        drums.note(tick, PPQ // 4, CH_DRUMS, KICK, 84)
        drums.note(tick + 2 * PPQ, PPQ // 4, CH_DRUMS, KICK, 76)
        if bar >= 2:
            drums.note(tick + PPQ, PPQ // 4, CH_DRUMS, CLAP, 52)
            drums.note(tick + 3 * PPQ, PPQ // 4, CH_DRUMS, CLAP, 56)
        if 22 <= bar < 30:
            for beat in range(4):
                drums.note(tick + beat * PPQ + PPQ // 2, PPQ // 4, CH_DRUMS,
                           TAMBOURINE, 40)
        if bar in (2, 10, 22, 30):
            drums.note(tick, PPQ, CH_DRUMS, CRASH, 70)
    drums.note(end, BAR, CH_DRUMS, CRASH, 80)
    drums.note(end, BAR, CH_DRUMS, KICK, 90)
    drums.note(end, BAR, CH_DRUMS, TRIANGLE, 60)

    tracks = [conductor, glock, flute, marimba, chords, bass, drums]
    return tracks


def duration_seconds(conductor, end_tick):
    tempos = sorted((t, d) for t, _, d in conductor.events if d[:2] == b'\xff\x51')
    seconds, tick, micro = 0.0, 0, 500_000
    for t, data in tempos:
        t = min(t, end_tick)
        seconds += (t - tick) * micro / PPQ / 1e6
        tick = t
        micro = int.from_bytes(data[3:6], 'big')
    return seconds + (end_tick - tick) * micro / PPQ / 1e6


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, '..', '..', 'assets', 'Geluid', 'standbyme.mid')
    path = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)

    tracks = build()
    header = b'MThd' + struct.pack('>IHHH', 6, 1, len(tracks), PPQ)
    data = header + b''.join(t.chunk() for t in tracks)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)

    end_tick = max(t.end_tick() for t in tracks)
    print(f'{path}: {len(data)} bytes, {len(tracks)} tracks, '
          f'{end_tick / BAR:.2f} bars, {duration_seconds(tracks[0], end_tick):.1f} s')


if __name__ == '__main__':
    main()
