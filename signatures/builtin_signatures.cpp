// Built-in signatures in stored form. Made by tools/sigdata/generate_signatures.py
// from signatures/data/builtin_signatures.tsv (see its header for the sources);
// edit the data file and run the generator again instead of editing this file.
// One record a line. This file is part of tlvscan (GPL-2.0-or-later).
#include "signatures/internal/builtin_data.h"


const uint8_t StoredPatternOffset = 0x5A;

const SignatureKind RepairRoutineKinds[RepairRoutineCount] = {
    SignatureKind::Free,
    SignatureKind::File,   // Disinfect4096
    SignatureKind::Boot,   // DisinfectAircop
    SignatureKind::Boot,   // DisinfectAngelina
    SignatureKind::Boot,   // DisinfectAntiExe
    SignatureKind::Boot,   // DisinfectAzusa
    SignatureKind::Boot,   // DisinfectBunny
    SignatureKind::File,   // DisinfectButterfly
    SignatureKind::File,   // DisinfectCascade
    SignatureKind::Boot,   // DisinfectChinFish
    SignatureKind::File,   // DisinfectDataCrime1168
    SignatureKind::File,   // DisinfectDataCrime1280
    SignatureKind::File,   // DisinfectDataCrime2
    SignatureKind::Boot,   // DisinfectDevil
    SignatureKind::Boot,   // DisinfectDiskKiller
    SignatureKind::Boot,   // DisinfectEdv
    SignatureKind::Boot,   // DisinfectEmpireA
    SignatureKind::Boot,   // DisinfectEmpireB1
    SignatureKind::Boot,   // DisinfectEmpireB2
    SignatureKind::Boot,   // DisinfectFinSpray
    SignatureKind::Boot,   // DisinfectFlip
    SignatureKind::Boot,   // DisinfectForm
    SignatureKind::File,   // DisinfectFuManchu
    SignatureKind::File,   // DisinfectGhostBalls
    SignatureKind::File,   // DisinfectGreencat
    SignatureKind::Boot,   // DisinfectGuillion
    SignatureKind::File,   // DisinfectIcelandic1
    SignatureKind::File,   // DisinfectIcelandic2
    SignatureKind::File,   // DisinfectIcelandic3
    SignatureKind::File,   // DisinfectJerusalem
    SignatureKind::Boot,   // DisinfectJoshi
    SignatureKind::File,   // DisinfectKeypress
    SignatureKind::Boot,   // DisinfectLzr
    SignatureKind::File,   // DisinfectMalteseAmoeba
    SignatureKind::Boot,   // DisinfectMichelangelo
    SignatureKind::File,   // DisinfectMix1
    SignatureKind::File,   // DisinfectMix1B
    SignatureKind::Boot,   // DisinfectMonkey
    SignatureKind::Boot,   // DisinfectPingPong
    SignatureKind::Boot,   // DisinfectPrScrBoo
    SignatureKind::Boot,   // DisinfectPrtyboot
    SignatureKind::Boot,   // DisinfectQuox
    SignatureKind::Boot,   // DisinfectRipper
    SignatureKind::Boot,   // DisinfectSpook
    SignatureKind::Boot,   // DisinfectStoned
    SignatureKind::Boot,   // DisinfectStoned16
    SignatureKind::Boot,   // DisinfectStoned2
    SignatureKind::Boot,   // DisinfectStoned8
    SignatureKind::Boot,   // DisinfectStonedFace
    SignatureKind::File,   // DisinfectSunday
    SignatureKind::File,   // DisinfectVienna1
    SignatureKind::File,   // DisinfectVienna21
    SignatureKind::File,   // DisinfectVienna22
    SignatureKind::File,   // DisinfectVienna4
    SignatureKind::File,   // DisinfectVienna6
    SignatureKind::File,   // DisinfectWw2048
    SignatureKind::Boot,   // DisinfectWw2048Boot
    SignatureKind::Boot,   // DisinfectWxyc
    SignatureKind::Boot,   // DisinfectZharinov
    SignatureKind::File,   // RunDisinfectionString
};

#define TLVSCAN_EXACT_STORE \
    "\x60\x79\x68\x61\x56\x4d\xff\x13\x5b\x5a\x15\x5a\xd6\x12\x5b\x5d" /* 0 */ \
    "\x79\x68\x61\x56\x4d\xff\x13\x5b\x5a\x15\x5a\xd6\x12\x5b\x5d\xf6" /* 1 */ \
    "\xa6\xda\x56\x5c\xcf\xa1\x8b\x1a\xe8\x32\xda\x98\xc6\x5e\x70" /* 2 */ \
    "\x5d\x27\x6d\x12\xbe\x5a\x88\xfd\x5f\x5b\x18\x5a\x5a\x19\xf9\x5b\x13\xf9\x5b\x56\x4d\xfe\x19\x71" /* 3 */ \
    "\x22\xe8\x32\xe8\x1a\x19\x5f\x5a\x13\xf4\x5b\x56\xe4\x5f\x5e" /* 4 */ \
    "\x5c\x13\x5d\x5a\x10\x5b\x50\x1c\xda\xce\x5f\x13\x61\x5a\x8c\x50\xf6\x88\x59\x78\x53\x5a\xcc\x69" /* 5 */ \
    "\x5d\x15\x5a\x60\x42\xaa\x5b\xda\x56\x59\xcf\xa0\x12\x5b\x5c\x15\x5a\xd6\x13\x65\xa9\x14\x5a\x5b" /* 6 */ \
    "\x79\x21\x60\x66\xd6\xbc\x5a\xe6\x60\x68\xd6\x55\x59\x88\x66\xd6" /* 7 */ \
    "\x79\x68\x61\x18\x18\x5d\x19\x18\x5b\x13\x9c\x5c\x4d\xfe\x12\x5b\x5d\x8b\x35\x58\x1b\x27\x6d\x45" /* 8 */ \
    "\x5e\x5a\x12\x5b\x5c\x68\x61\x15\x5a\x5c\x13\x5b\x5a\x8d\x2c\xf6" /* 9 */ \
    "\x12\x5b\x5d\x15\x5a\x5c\xf6\x88\x59\x78\x64\x5a\x1d\x19\x5a\x5c\x8d\x50\x56\x68\x79\x07\x95\x5f" /* 10 */ \
    "\xda\x54\xda\xcf\x74\x9b\x9b\x12\x5b\x5d\x27\x1d\xcc\xb5\x8d\x35\xdd\x43\x5c\x20\x60\x5e\x5a\x5d" /* 11 */ \
    "\x79\x21\x60\x66\xd6\xbc\x5a\xe6\x60\x68\xd6\x55\x59\x88\x66" /* 12 */ \
    "\xd6\x55\x27\x6c\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a\x87\x1a\x61\x18\xa6\x5a\x19\x5f\xd7\x56\xff\xff" /* 13 */ \
    "\x5e\x0b\x60\x2d\x3a\xe8\x1a\x90\xfd\xe6\x5a\x12\x34\x5a" /* 14 */ \
    "\x5c\x15\x5a\x5c\x13\x5b\x5a\x85\x2c\xf6\x88\x59\x78\x62\x5a" /* 15 */ \
    "\x5b\x5d\x8d\x35\xf6\x80\x59\x78\x79\x5a\x15\x5a\x5c\x12\x5b\x5d\x13\x60\x5a\xda\x54\xda\xcd\x5f" /* 16 */ \
    "\xaa\x2b\x42\x58\x26\xce\x5d\x43\xc6\x5b\xad\xab\xac\x60\xb0\xb1" /* 17 */ \
    "\xce\x5c\x0b\x68\xe3\x68\xfa\x5b\x27\xb9\xcc\x72\x18\x18\x5d\x19\x18\x5b\x13\x7b\x5a\x56\x4d\xff" /* 18 */ \
    "\xdd\x70\xa5\xd6\x5a\x15\x5a\xd8\xe5\x70\xac\xd6\xfb\xa3\xd6\x42\xec\x5a\xcc\x77\x0a\x5c\x42\x06" /* 19 */ \
    "\x54\xda\xcf\x60\x13\x68\x5a\x45\x5e\xea\x13\x5d\x5a\x10\x5b\x27\x6d\xcc\x38\x8c\x3e\x27\x74\xe5" /* 20 */ \
    "\xd6\x55\x0e\x5e\x27\x74\xda\x53\xef\xd1\xa9\x42\x1d\x59\x78\x61\xfb\xa6\x5a\x88\xfd\x0d\x5c\xfb" /* 21 */ \
    "\xaa\xdd\x46\x5e\x12\x5a\x5b\x29\x10\x5b\x13\x62\x81\xab" /* 22 */ \
    "\xcf\x5f\xda\x56\x5c\xce\x5d\x43\xef\x5a\xf6\x88\x59\x78\xde\x5b\xcd\x5d\x43\x01\x5a\x80\xdb\x19" /* 23 */ \
    "\x27\x5c\x3e\x5a\xdb\x46\x5a\x5b\xf4\x26\x5b\xdc\x5a\x19\x5a\x5a\x68\xb1\x12\x7a\x5a\xaa\x19\xac" /* 24 */ \
    "\xf4\x67\x5a\xdc\x5a\xaf\xe3\x3f\x12\x5a\x5b\xf4\x27\x5c\x3e\x5a\xdb\x46\x5a\x5b\xf4\x26\x5b\xdc" /* 25 */ \
    "\xd6\xe8\x39\x1e\x90\xa6\x5a\xe6\x60\xaf\xd7\xe3\x90\xad\xd7\x55\xfb\x6d\x5e\xa2\x0b\x60\xfd\x6d" /* 26 */ \
    "\xc1\xc2\xce\x5c\x67\x61\x9d\xbb\xca\xce\xc3\xc9\xc8\x60\x65\xa3\xaa\x7a\x9b\xbe\xbe\xcc\xbf\xcd" /* 27 */ \
    "\x5d\x15\x5a\x5c\x13\x60\x5a\x27\x6d\xcc\x3f\xe5\x90\x8a\x5a\x19\x18\x5b\x13\x7b\x5b\x4d\xff\x20" /* 28 */ \
    "\x2b\x56\xe5\x36\x12\x5b\x5c\xe8\x1a\x9b\x14\xda\x5a\x27\x6d\xcc\x75\x80\xdb\x99\x8d\x23\xce\x6e" /* 29 */ \
    "\x5d\x8b\x35\x9b\x42\x7d\x59\xfa\x02\x5b\x9a\x96\x70\xcc\x5c\x8a" /* 30 */ \
    "\x8b\x35\x9b\x42\x7d\x59\xfa\x02\x5b\x9a\x96\x70\xcc\x5c\x8a\x1a" /* 31 */ \
    "\x5c\x87\x7b\x5a\x19\x5a\x5a\x18\x5a\xd6\x5d\x4a\x5d\x52\x13\xd3" /* 32 */ \
    "\x4a\x5d\x52\x13\xd3\x5b\x85\x22\x56\x4d\x00\xcf\x6a\xe6\x1a" /* 33 */ \
    "\x78\xb0\x70\xad\x19\x85\xd6\x13\x65\x5a\x56\x06\x80\xda\x97\x5a" /* 34 */ \
    "\x60\xaa\x25\x68\x79\x8d\x1a\xe8\x1a\x15\x5a\xd6\x12\x5b\x5c\x18\x0a\x5b\xe5\x66\xe5\xae\x5c\x42" /* 35 */ \
    "\x35\x8d\x59\xe8\x1d\x80\x83\x60\x6d\x5e\x27\x6c\x0b\x60\x2d" /* 36 */ \
    "\x5e\x5a\x12\x5b\x5c\x68\x61\x15\x5a\x5c\x8d\x23\xe5\x2b\x9b\xf6" /* 37 */ \
    "\xe3\x70\xa6\x5d\xe6\x60\xa8\x5d\x54\xe8\x31\x18\x5a\xd6\xe5\x40\x55\x78\xb0\xb0\xfb\x6d\x5e\xa2" /* 38 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a" /* 39 */ \
    "\x12\x5b\x5d\xe5\x68\xa3\x5a\xe5\x70\xa5\x5a\x27\x6d" /* 40 */ \
    "\x8c\x3e\x27\x70\x27\x6c\x8d\x1a\x27\x6d\x68\x61\x12\x5a\x5c\x13" /* 41 */ \
    "\xfd\x12\xd7\x12\x8b\x5b\xfd\x16\xd7\x59\x68\x6d\x5e\x27\x6c" /* 42 */ \
    "\x78\xad\x59\x68\x6d\x5e\x27\x6c\x0b\x60\x2d\x3a\xe8\x1a\xe1\x60" /* 43 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a" /* 44 */ \
    "\x8d\x1a\xe8\x2a\x16\x5a\x4a\x78\x70\x79\xfb\x6d\x5e\x87\x5c" /* 45 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a" /* 46 */ \
    "\x10\x5b\x0b\x5d\xda\xd9\x6f\x57\xce\x5c\x0b\x68\xe3\x68\x62\x5a" /* 47 */ \
    "\xdd\x88\x6d\x5e\x5c\x0b\x60\xfb\x6d\x5e\x2d\x3a\xfd\x75\xd6\xe8\x1a\x12\x77\x5b\xfd\xa6\x5a\xe6" /* 48 */ \
    "\x18\x5a\xd6\x8d\x59\x56\x4d\xfe\x88\x59\x88\x5d\xd6\x8d\x1a\xe8" /* 49 */ \
    "\xfb\x6d\x5e\x87\x62\x5a\x88\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8" /* 50 */ \
    "\x0a\x5b\x0e\x5c\xf6\x88\x59\x78\x92\xd6\xcd\x66\x8a\x3e\x27\x6d\xa9\xdd\x59\x5a\xcf\x46\x45\xd2" /* 51 */ \
    "\x24\x5a\xaa\x25\x8b\x1a\x27\x6d\x8b\x1a\xe8\x1a\x12\x5b\x5c\x15" /* 52 */ \
    "\x0b\x60\x2d\x3a\x5e\x7a\xe8\x1a\x1d\xb0\xe5\x55\x18\x7a\x5a\x5d" /* 53 */ \
    "\xa9\xe3\x5f\x0b\x60\x2d\x3a\x5e\x7a\xe8\x1a\x1d\xe4\x8e\x12\x5b" /* 54 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a" /* 55 */ \
    "\x9d\xa9\xa7\xa7\x9b\xa8\x9e\x88\x9d\xa9\xa7\x5a\x84\x88\x9d\xa9" /* 56 */ \
    "\x5f\x5c\xe5\x68\x8a\xd6\x9b\xe5\x70\x8c\xd6\x27\x6d\x25" /* 57 */ \
    "\xab\x0a\x5b\x42\xf6\x5a\xb3\xcd\x62\x0e\x5a\x27\x6d\x3c" /* 58 */ \
    "\xe3\x70\xa2\x5a\xab\x42\xb0\x5a\x13\x5d\x5a\xab\x0a\x5b\x42\xf6\x5a\xb3\xcd\x62\x0e\x5a\x27\x6d" /* 59 */ \
    "\x2c\x51\x90\x74\x5a\xe2\x70\x99\x5b\xfd\x9b\x5b\x1d\xfb\x9b\x5b" /* 60 */ \
    "\x53\x1d\xaa\xad\xab\xac\x94\x70\xd1\x5b\xe2\x70\xd1\x5b\xcf\x6d\x8d\x1a\x27\x74\xe5\x1c\x85\x60" /* 61 */ \
    "\xe6\x22\xe8\x2a\x16\x5a\xd6\xe5\x4e\xe8\x1a\xe8\x32\xaa" /* 62 */ \
    "\x12\x5b\x5c\x15\x0e\x5e\x13\x5b\x5a\x14\xda\x5a\x68\x61\x27\x6d" /* 63 */ \
    "\x2a\x16\x5a\xd6\xfb\x6d\x5e\x87\x5e\x5a\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x88\xe3\xde\x8d\x5b" /* 64 */ \
    "\x8d\x1a\xe8\x32\xe8\x2a\x16\x5a\xd6\xe5\x4e\x55\xfb\x6d\x5e\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a" /* 65 */ \
    "\x60\x68\x79\x88\xe6\x78\x86\x5b\x68\x61\x88\xda\x98\x65\x5b\xc7\xcf\x6c\x15\x5a\x5d\x12\x64\x5c" /* 66 */ \
    "\x8d\x1a\xfd\xdb\x5a\xe8\x32\x78\xe5\x4a\xe5\x52\x59\x68\x6d\x5e\xfb\x6d\x5e\x0b\x60\x2d\x3a\xaa" /* 67 */ \
    "\x42\x8d\x35\xe8\x32\x21\x61\xdb\x72\xdb\x99\xdb\x72\xce\x67\x87\x5a\x6a\x97\x5a\x12\xcf\x46\x12" /* 68 */ \
    "\x54\xe5\x40\xe8\x31\x55\xe8\x21\x15\x5a\xd8\x12\x5e\x5c\x14\xda\x5a\x13\x5e\x5a\xb0\xad\x27\x6d" /* 69 */ \
    "\x27\x70\x8d\x1a\x27\x6d\x68\x61\x15\x5a\x5c\x13\x60\x5a" /* 70 */ \
    "\x40\xca\x55\x65\x35\xce\x5b\x29\x8d\x1a\xe8\x1a\x80\xfb\x6d\x5e\x87\x64\x5a\x80\xfd\x6d\x5e\x13" /* 71 */ \
    "\x2d\x3a\xe8\x1a\x18\x5a\xd6\x19\x5a\x5a\x13\x5a\x5b\x4d\xff\x60\x12\xfe\x5a\xaa\x25\x68\x79\xda" /* 72 */ \
    "\x79\x8c\x50\x13\x5c\x5a\x8d\x35\x12\x5c\x5c\x27\x6d\x43\x48\x58" /* 73 */ \
    "\xfb\x6d\x5e\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x13\x5a\x5c" /* 74 */ \
    "\x31\x18\x5a\xd6\xe5\x38\xe5\x40\x55\x59\x68\x6d\x5e\x27\x6c\x13\x60\x5c\x2d\x3a\xe8\x1a\x12\x7f" /* 75 */ \
    "\x32\x18\xa6\x5a\x07\xaa\x07\xaa\x78\x61\x27\x6c\xa2\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x21" /* 76 */ \
    "\x61\x25\xaa\xb2\xaa\x17\x5d\x5a\x14\xda\x5a\x27\x6d\xcd\x61\x85\x1a\x27\x6d\xa7\xcf\x47\xb2\x1d" /* 77 */ \
    "\xfb\x6d\x5e\x1b\x3a\x60\xe8\x1a\x78\xb0\x60\xc2\x92\x5a\x8d\x59\xe3\x1b\x4d\xfe\x25\x1e\x60\xa6" /* 78 */ \
    "\x1a\xfc\x65\x5a\xe8\x32\x0a\xac\xfd\xa6\x5a\xe6\x68\xa8\x5a\x44\x5a\x5a\x1a\x61" /* 79 */ \
    "\x2c\x51\x50\xa2\xb4\xe2\x1f\x0b\x5b\x8d\x35\x12\x5d\x5c\x10\x5b\xe4\x70\xea\xd6\x27\x6d\xe6\x1a" /* 80 */ \
    "\x61\xe5\x29\xdd\x1b\x5d\x12\x5b\x5c\x27\x6d\xdb\x45\x5a\x5c\xa1" /* 81 */ \
    "\x85\x23\x0e\x5e\x27\x74\xdb\x54\x5b\x5b\xcf\x83\x12\x5b\x5c\xe7\xf8\xb7\x5c\x13\x5b\x5a\x14\xda" /* 82 */ \
    "\x74\xdb\x54\x5b\x5b\xcf\x83\x12\x5b\x5c\xe7\xf8\xb7\x5c\x13\x5b\x5a\x14\xda\x5a\x27\x6d\x20\xe0" /* 83 */ \
    "\x32\xfb\x6d\x5e\xa2\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x8d\x35\x12\x5e\x5c\x42\xf1\x5a\xcd" /* 84 */ \
    "\x13\x62\x81\x14\x5a\x5b\x27\x6d\xcc\x4b\x68\x61\x12\x5b\x5c\x15" /* 85 */ \
    "\x6c\x8d\x1a\x27\x6d\x8d\x1a\xe8\x1a\x12\x5b\x5c\x15\x5a\xd6\x88\xda\x98\x5f\x5a\x5a\xce\x64\x13" /* 86 */ \
    "\x13\xbc\x5d\x18\x92\x5b\xe5\x58\x56\x07\x8d\x60\x5d\x5b\x05\xa3\x3d\x5c\x45\x4f\xb3\x1d\x14\x5a" /* 87 */ \
    "\xd6\x54\xe8\x2a\xe5\x3f\x55\xaa\xaf\xfb\x6d\x5e\x59\x90\xa8\x5a\x59\x90\xa6\x5a\x88\xe9\x60\xcc" /* 88 */ \
    "\x27\x6d\xab\xac\xad\x13\x5a\x5b\xe5\x61\x9d\x9d\x8b\x61\x3c\x53\xb5\xb4\xb3\x12\x5b\x5d\x27\x6d" /* 89 */ \
    "\xe3\x5e\x0b\x60\x2d\x3a\xfd\x87\xd6\xe8\x1a\x13\x9c\x5a\x18\x5a\xd6\x8d\x59\x56\x4d\xfe\x44\x94" /* 90 */ \
    "\x27\x6d\xfb\x16\x5d\x97\xaa\xc2\xce\x74\x19\x16\x5d\x12\xae\x5a\x5d\x20\xaa\xb8\x13\x71\x5a\x4d" /* 91 */ \
    "\xaa\x56\x4d\xfe\x25\xf3\x85\x35\x27\x6d\x12\x69\x5f\xde\x60\xc6\x5e\xcf\x5d\x9b\x27\x6d\x0c\xda" /* 92 */ \
    "\x8d\x1a\x27\x6d\xe8\x1a\x68\x79\x15\x5a\xd6\x12\x5b\x5c\x0f\x5a\xda\x98\x1d\x5a\xda\xea\xcd\x71" /* 93 */ \
    "\xe8\x1a\xe5\x4e\x19\x5e\x60\x13\x5a\x5b\x4d\xff\x14\xd5\x60\x60\xac\x25\x8d\x1a\x7c\x2a\x27\x6d" /* 94 */ \
    "\x27\x6d\x80\xda\x99\x42\xce\x70\x12\x5b\x5d\x9b\x27\x6d\xe7\xd0\x57\xe5\x55\x13\xaa\x5b\x4d\xfe" /* 95 */ \
    "\xe8\x1a\x18\x5a\xd6\x68\x79\x13\x5a\x5b\xe5\x53\x4c\xff\x12\x8a\x5b\x60\xaa\x25\x45\x86\xfb\xa6" /* 96 */ \
    "\xd3\xda\x40\x5d\x2b\x42\xe5\x32\x0e\x5d\x7e\x61\x42\x60\x5a\xb3\xcd\x5c\x3c\x37\x1d\x54\x27\x6d" /* 97 */ \
    "\xe3\x5a\xaa\x8a\x3e\xe2\x80\x82\x5a\x27\x6d\xda\x80\x7d\x5a\xda\xe5\x78\x80\x5a\x17\x5a\x5c\x42" /* 98 */ \
    "\x2a\x16\x5a\xd6\xfb\x6d\x5e\x87\x5c\x5a\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x88\xe3\xde\xcf\x5b" /* 99 */ \
    "\xa5\x5a\xdb\x1d\x5a\x5c\x3c\x4e\xfb\x6d\x5e\x87\x61\x5a\xfd\x6d" /* 100 */ \
    "\x14\xda\x5a\x27\x6d\xdb\x98\x02\x5d\x29\x29\xce\x9b\x12\x5b\x5d\x0b\x5d\x27\x6d\x19\x12\x5b\x18" /* 101 */ \
    "\x0d\x9a\xe4\xe1\x17\x5d\xe2\xe1\x17\x5b\xa5\xcf\x4f\x12\x5b\x5d\x27\x6d\x8b\x1a\xe8\x32\xfd\xe3" /* 102 */ \
    "\x9b\x8c\x50\x0c\xda\x27\x6d\xcc\x45\xda\x98\x7b\xd8\x8d\xce\x82\x0e\x5f\x0b\xd3\x27\x70\x12\x5b" /* 103 */ \
    "\x14\xda\x5a\x12\x5b\x5d\x13\x59\x59\x27\x6d\x27\x7a" /* 104 */ \
    "\x5c\x5f\xcf\x40\x53\x1d\x88\x20\x60\x7a\x5c\x5a\x12\x5b\x5d\x15\x5a\xd6\x18\x64\x61\x27\x6d\xcd" /* 105 */ \
    "\xba\xa8\xb0\x8d\x23\x0e\x5e\x27\x74\xdb\x53\xee\x73\xcc\x78\xda\x54\x5b\xcf\x73\x68\x61\x18\x2e" /* 106 */ \
    "\x2a\x15\x5a\xd6\xe3\x36\x55\xaa\xad\xaa\x0a\x6a\xe8\x32\x59\xe9\x6d\xe1\xe5\xe1\x6d\xe1\x0b\x60" /* 107 */ \
    "\x68\x61\x79\xf6\x68\x42\x7a\x5a\xcc\x71\x18\x65\xd8\x19\x65\xd6\x0b\x8d\x4d\xfe\x12\x5b\x5d\x15" /* 108 */ \
    "\x12\x5b\x5c\x15\xe1\x5e\x13\x5b\x5a\x14\xda\x5a\x68\x61\x27\x6d" /* 109 */ \
    "\x1a\x18\x5a\x60\x8d\x59\xb3\x4c\xfe\x61\x79\xb8\xb9\xb4\x12\x5b\x5c\x15\x5a\xd6\x0b\x5b\x27\x6d" /* 110 */ \
    "\x88\xe6\xe0\x69\x5f\xe6\x22\xe8\x1a\xe7\xf8\x20\x5f\x12\x5b\x5c\x14\xda\x5a\x13\x5e\x5a\x27\x6d" /* 111 */ \
    "\x1a\xe8\x2a\x16\x5a\xd6\x70\x61\x15\xd2\x60\xe7\xe1\xe4\x55\x14\x5a\x5a\x13\x5c\xaa\x70\x27\x6d" /* 112 */ \
    "\x2c\x13\x5c\x5a\x12\x6b\x5d\x0c\xda\x15\x5a\xaa\xe8\x1d\x27\x6d\xcd\x5e\x8c\x3e\x27\x6d\x58\x20" /* 113 */ \
    "\x31\xe5\x40\x55\xe8\x39\x27\x6c\xa2\xfd\x6d\x5e\x1b\x3a\x60\xe8\x1a\x56\x13\x5a\x5b\x4d\xff\x60" /* 114 */ \
    "\x62\x5c\xfd\x16\x5b\x56\x8d\x50\x19\x7a\x5c\x0b\x4a\x4d\xff\x21\xa1\x6e\xd0\x5b\xea\xdd\xc1\x70" /* 115 */ \
    "\x0a\x5b\x15\x5a\xd6\x88\xe8\x60\x6f\x5a\x0e\x5c\x27\x6d\x0c\xda\x10\x5a\x13\x5d\x5a\x0a\x66\x15" /* 116 */ \
    "\x61\x5a\x14\xda\x5a\x27\x6d\x12\x5b\x5c\x68\x61\x15\x5a\x5c\x14\xda\x5a\x13\x60\x5a\x27\x6d\x45" /* 117 */ \
    "\x19\xd7\x78\x61\xe3\x3d\x13\x5b\x5a\x14\xda\x5a\x12\x5b\x5c\x27\x6d\xdb\x59\x5b\x5b\xce\x65\x13" /* 118 */ \
    "\x52\xe8\x2a\x16\x5a\xd6\xfb\x6d\x5e\x13\x60\x5b\xa2\xe5\x4e\xfd\x6d\x5e\x2d\x3a\xe8\x1a\xaa\xe1" /* 119 */ \
    "\xb5\x88\xda\x19\x53\x5a\x59\xcf\x5d\x43\x4a\x5b\x8b\x1a\xe8\x2a\x16\x5a\xd6\xe8\x32\x98\xfb\x6d" /* 120 */ \
    "\x1a\xe8\x2a\x16\x5a\xd6\x12\x5c\x5c\x15\x5a\xd8\x13\x68\x5a\x14\x5a\x5b\x27\x6d\xcc\x41\x44\xba" /* 121 */ \
    "\x5e\x0b\x60\x2d\x3a\xe8\x1a\x8d\x1a\x27\x6d\x13\x5b\xa9\x10\x5b\x12\x63\x5c\x8d\x35\x27\x6d\xcc" /* 122 */ \
    "\x0b\x5e\x2d\x48\xe6\x1a\x5d\x20\x9a\xe8\x1a\xb2\x1d\x12\x5b\x5d\x14\xda\x5a\x13\x5b\x5a\x27\x6d" /* 123 */ \
    "\xfd\x6d\x5e\x0b\x60\x2d\x3a\x9a\xe8\x1a\x60\x12\x60\x5c\x13\x66\x5a\x14\xda\x5a\x27\x6d\x12\x86" /* 124 */ \
    "\x88\x20\x60\xe1\x5c\x64\xea\xaa\xad\xab\xac\xb0\x78\xe5\x34\x9d" /* 125 */ \
    "\x60\xd3\x5c\x5c\xea\xaa\xad\xab\xac\xb0\x78\xe5\x34\x9d" /* 126 */ \
    "\x20\x60\xc9\x5c\x64\xea\xaa\xad\xab\xac\xb0\x78\xe5\x34\x9d" /* 127 */ \
    "\x12\x5a\x5a\xe8\x1a\x80\xda\x98\x96\x5d\xd1\xcf\x63\xb9\xb8\xb3" /* 128 */ \
    "\x12\x5a\x5a\xe8\x1a\x18\xcb\x5d\x80\xe5\x98\xde\x5a\xdd\x21\x64" /* 129 */ \
    "\x19\x5a\x5b\x13\x5d\x5a\x56\x4d\xfe\xe5\x54\x0e\x8a\x27\x7b\x96" /* 130 */ \
    "\x0e\x9a\x13\x5a\x5e\xe5\x30\xdb\x44\x1b\x5c\x27\x7b\xcc\x79\x97" /* 131 */ \
    "\x13\x5e\x5e\xe5\x30\xdb\x44\x6d\x5d\xac\xab\xad\xaa\x0e" /* 132 */ \
    "\x89\x5d\xe5\x58\xdb\x49\x87\x5c\xe3\x67\x0e\x9a\x13\x79\x5e\xe5\x30\xdb\x44\x89\x5c\x27\x7b\xcc" /* 133 */ \
    "\x90\x5d\x12\x5a\x9c\x8d\x2c\x8d\x23\x42\x38\x57\x88\xe5\x78\x90\x5d\x0e\x9a\x13\x72\x5a\x14\xae" /* 134 */ \
    "\x5b\x60\x0e\x89\x27\x7b\xe3\x76\xe6\x9e\x5c\x12\x7e\x8f" /* 135 */ \
    "\x27\x7b\xcd\x65\x43\xe3\x5a\x98\x98\x91\x89\x93\x8d\x96\x96\x15" /* 136 */ \
    "\x5d\x5a\x19\x5a\x5b\x4d\xfe\xe5\x54\x0e\x8a\x27\x7b\x96\x5a\xcf" /* 137 */ \
    "\xe5\x5f\xe3\x61\xdd\x1d\x5c\xdd\x21\x5c\xa3\xcf\x4d\x0e\x84\x27\x7b\x88\xe4\xde\x4a\x5e\x94\x20" /* 138 */ \
    "\x12\x5a\xda\xaa\x12\x5b\x5a\xaa\x59\x90\x36\x9c\x42\x0b\x61\xdd" /* 139 */ \
    "\xe4\x61\x8c\x1c\x2a\x24\x88\xe2\x61\x9d\x3c\x4d" /* 140 */ \
    "\x5b\x42\x5a\x5a\xb7\xdb\x47\x65\x5b\x19\x5a\x5b\xe7\x10\x5f\x5b\x13\x5e\x5a\x56\x4d\xfe\x0e\x74" /* 141 */ \
    "\xe7\xf0\x86\x5c\xac\x45\x96\x0e\x74\x14\xda\x5a\x27\x7b\x8d\x1a" /* 142 */ \
    "\xcf\x61\x17\x8e\x6c\xea\xf7\x55\x29\x55\xf7\x88\x59\x88\xb6\x5f" /* 143 */ \
    "\x5e\x5a\x14\xd4\x5f\x0e\x99\x27\x7b\xcc\x81\xfb\xd4\x5f" /* 144 */ \
    "\x50\xe1\x85\x5b\x5b\xce\x6e\xe7\x09\xad\x5b\xaf\xb8\x88\xe5\x19\x59\x5c\x13\xa6\x5f\x8b\x96\xa0" /* 145 */ \
    "\xb5\xdb\x45\x61\x5b\xdd\x19\x5b\x5b\x5a\xce\x68\xe7\x11\x7b\x5b" /* 146 */ \
    "\x54\x42\x5a\x5a\xb5\x0b\x45\x61\x5b\xdd\x19\x5b\x5b\x5a\xce\x68\xe7\x11\x7b\x5b\x13\x8e\x60\x8b" /* 147 */ \
    "\x0e\x5c\x27\x7b\x9d\x58\x23\xcf\x4b\x15\x07\x5b\x0f\x5a\x14\xda" /* 148 */ \
    "\x0e\x5c\x27\x7b\x9d\x58\x23\xcf\x4b\x15\x0b\x5b\x0f\x5a\x14\xda" /* 149 */ \
    "\x37\x19\x5a\x5b\x18\x7a\x62\x5d\x51\x88\xe5\xe7\x80\x5a\x27" /* 150 */ \
    "\x88\xe5\xe7\x6b\x5a\x27\x7b\xe6\x22\x5f\x6a\x5a\xe8\x2a" /* 151 */ \
    "\x9c\x27\x7b\xcc\x64\x13\x76\x5a\x14\x5e\x5c\x0e\x9a\x27\x7b\xcc\x6d\x95\x1b\xcf\x75\x88\xe5\x70" /* 152 */ \
    "\x5f\x3a\x53\x60\x68\x61\x79\xe5\x31\x12\x5a\xa5\xdd\x1c\x5d\x15" /* 153 */ \
    "\x19\x5a\x5b\x18\xb9\x60\x5d\x51\x88\xe5\xa7\x6b\x27\x7b" /* 154 */ \
    "\x65\x42\x2a\x64\x42\xf4\x64\x42\x50\x64\x42\x0e\x64\xad" /* 155 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a" /* 156 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a" /* 157 */ \
    "\xfd\x6a\x5b\xfb\xe0\x5a\x88\xfd\x6c\x5b\x61\x60\xe6\x1a\xa2\xe8\x32\x15\x92\x7b\x0b\x5e\x2d\x45" /* 158 */ \
    "\xed\x5f\x27\x7b\x0e\x9a\x13\x5c\x5a\x14\xc9\x5f\x27\x7b\x0e\x9a\x13\x66\x5a\x14\xe1\x5f\x27\x7b" /* 159 */ \
    "\x53\x4f\x79\x1d\x50\x60\x70\x5b\x5b\xce\x67\xe6\x1a\x5f\x6a\x5a" /* 160 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a" /* 161 */ \
    "\xb7\xdd\x47\x8b\x12\x4b\x8a\x27\x7b\xe6\x35\x64\x1a\xce\xa0\xa5" /* 162 */ \
    "\x5b\x56\x4d\xfe\x12\x5a\x5b\xaa\x1d\x88\xe5\x78\x5d\x5b\xdb\x1d" /* 163 */ \
    "\x97\x14\x79\x5a\xea\x5d\x30\x27\x7b\xcd\x5d\x43\xfd\x5a\xe5" /* 164 */ \
    "\x84\x27\x7b\xda\x54\x67\xce\x5d\x45\x7d\xea\x0f\x5a\x0e\x5f\x10" /* 165 */ \
    "\x46\x21\xa0\x6a\x5a\x5b\x42\x5a\x5a\xb2\x87\x31\x5a\x0b" /* 166 */ \
    "\xad\xab\xac\x78\x60\xb0\x68\x79\x42\x5a\x5a\xb8\xdd\x48\x7e\x59" /* 167 */ \
    "\x12\x81\x7f\x14\xb6\x5b\x27\x7b\x12\x7a\x8f\x27\x7b\x88" /* 168 */ \
    "\xda\xd9\x64\x5a\xcf\x62\xe5\xb1\x62\xb5\xad\x27\x80\xb2\xb8\x8d" /* 169 */ \
    "\xcf\x5f\x12\xc0\x60\xf7\x29\x97\x70\x85\xcf\x65\xdb\x53\x9d\x60" /* 170 */ \
    "\xb2\x8f\xa9\x7b\xaa\x7f\x9a\x9b\xaa\xb5\x8e\xb6\xaa\xb4\xb2\x8f\x8e\x82\xaa\xb8\x83\x91\x9d\x9d" /* 171 */ \
    "\x2f\xea\x27\x7b\x97\x5d\x84\xea\xce\xb6\xe5\x1e\xea\x9a" /* 172 */ \
    "\x13\xae\x61\x4d\xfe\x8d\x1a\xe8\x32\x21\x60\xde\x5a\x48\x5c\xe6" /* 173 */ \
    "\x62\xe5\xb1\x62\xb5\xad\x27\x80\xb2\xb8\x8d\x1a\xe8\x32\x88" /* 174 */ \
    "\xcd\xa2\x88\x95\x78\x62\x61\xcf\x94\xdf\x35\xce\x90\x42\x05\x5c\xf7\x42\xdd\x5a\xcc\x8e" /* 175 */ \
    "\x06\xab\xe2\x2b\x2c\x22\x58\x1c\xb3\x04\x3c\x4e\x61\xb2\x79\x1d\x5b" /* 176 */ \
    "\xb0\xaa\x78\x60\x68\x79\x68\x61\x0c\x5a\x13\x78\x65\x06\xab\xe2\x2b\x2c\x22\x58\x1c\xb3\x04\x3c" /* 177 */ \
    "\xb0\xaa\x78\x60\x68\x79\x68\x61\x0c\x5a\x13\x90\x61\x06\xab\xe2\x2b\x2c\x22\x58\x1c\xb3\x04\x3c" /* 178 */ \
    "\x5c\x80\xfb\xe0\x5a\x88\xe3\xe1\xd8\x5c\x12\xb4\xff\x27\x7b" /* 179 */ \
    "\x2d\x42\x9a\xe6\x2b\x5d\x1b\xe6\x33\xa3\xe8\x1b\x19\x5c\x5a\x14" /* 180 */ \
    "\x8f\x5c\x0e\xd3\xda\x4e\x93\x42\xd6\x58\x12\x5a\x9c\x8d\x23\xf3\x42\xcd\x58\x0e\xd3\xda\x4e" /* 181 */ \
    "\x5c\xcf\x69\x8d\x59\x13\x48\x60\x06\x08\xcf\x60\x3c\x54" /* 182 */ \
    "\x40\x7b\x55\x8d\x35\x13\x5b\x5a\x45\x58\xa3\xcf\x65\x8d\x59\x9d\x42\x64\x5a\x42\x61\x5a\x0b\x5e" /* 183 */ \
    "\x76\x7f\x27\x7b\x12\x7b\x8f\x27\x7b\xe5\x2d\xe7\x78\x89" /* 184 */ \
    "\xf6\xaa\x88\xfb\x61\x5b\x9a\x88\xfd\x61\x5b\x97\x5a\x6a\xcc" /* 185 */ \
    "\x27\xcf\x5d\x43\x23\x5a\x18\x5c\x5a\xe5\x5e\x87\x1a\x5a" /* 186 */ \
    "\x79\x45\x5a\xeb\xeb\x56\x52\x19\xa1\x5a\x13\xfd\x5e\xe3\x58\xe4\x3e\xe4\x1a\xe5\x23\x07\x8f\x05" /* 187 */ \
    "\x88\xe4\x5e\x8e\xf6\x96\x5a\xce\x5f\x27\x83\xa0\xcf\x4c\x1d\x54" /* 188 */ \
    "\x3e\xdf\x1b\x18\xfa\x5e\x17\xdc\x51\x90\x8b\x76\xdb\x4d\xc1\x60\xa0\x55\xa0\x9f\xd1\x4d" /* 189 */ \
    "\xe6\x3c\x18\xf6\x5c\xdf\x1c\x17\x4c\x50\x90\x83\x76\xdb\x1d\x43\x94\xd4\x5a\xa0\xa0\x9f\x88\xcf\x4b" /* 190 */ \
    "\x92\x58\xe8\x35\x18\x62\x5a\xde\x25\x15\xc2\x63\xdf\x1a\x93\x1b\x13\xba\x63\x93\x42\xe3\x21\xe4" /* 191 */ \
    "\x3a\x18\xba\x63\x56\xde\x45\x13\xba\x63\xdf\x1b\xe4\x6e\x93\x32\x8a\x71\xa0\x9d\xea\xdb\x58\xfa\x63\xcc" /* 192 */ \
    "\xe3\x21\x18\x73\x64\xde\x4c\x13\x26\x63\x93\x42\xda\x1b\x8c\xdf\x56\xe4\x6e\xde\x58\x8a\x71\xa0" /* 193 */ \
    "\x19\xc0\x63\xdf\x47\x13\xba\x63\x93\x43\xdf\x42\xe4\x6f\xde\x3d\x5a\x71\xa1\x9d\x56\xdb\x59\x00" /* 194 */ \
    "\x58\x13\x76\x5a\x14\xa3\x64\x42\x55\x57\x1d\xaf\x8c\x3e\x27\x74" /* 195 */ \
    "\x88\xe4\x61\x8c\x1c\x2a\x24\x88\xe2\x61\x9d\x3c\x4d" /* 196 */ \
    "\xe6\x44\x60\xe7\xf6\x92\x5b\x85\x25\x54\x88\xe4\x61\x88\x20" /* 197 */ \
    "\xd1\x58\x80\x1f\x79\xe5\x9a\x6f\x97\xca\x5a\xcf\x6a\xeb\x20\x9a" /* 198 */ \
    "\xd7\x5d\x13\x60\x5a\x14\xef\x5d\x27\x7b\x12\x5c\x9c\x88\xe5\x78\xd7\x5d\x8b\x23\x8b\x2c\x27\x7b" /* 199 */ \
    "\x80\x68\x79\xb2\x68\x79\x18\x5a\x5b\xb0\x1d\x68\x68\x79\x61" /* 200 */ \
    "\x42\x5a\x5a\xb8\xdb\x48\x5d\x5b\xe6\x37\x12\x36\x58\x27\x7b\xcc\xb1\xe6\x32\xa2\xe8\x32\xda\x98" /* 201 */ \
    "\xc6\x5d\x88\xe6\x60\xc8\x5d\x21\x60\xde\x5a\x2e\x5b\xe6\x68\xe0" /* 202 */ \
    "\x3c\x67\x8b\x1a\xe1\x9e\x6e\x88\x8d\x60\x99\x5e\xe3\x9e\x74\x88" /* 203 */ \
    "\x16\x5a\x60\x59\x60\x45\x5e\x8d\x23\xe8\x33\x1f\x60\x1b\x5a\x5f" /* 204 */ \
    "\x16\x5a\x60\x59\x60\x45\x5e\x8b\x23\xe8\x33\x1f\x60\x1b\x5a\x5f\x7b\x5a\x78\xaa\x0e\x8a\x42\x7e" /* 205 */ \
    "\x6d\x50\x1b\x5b\xce\x6d\xdb\x3b\x58\x5a\x14\xca\x5d\x12\x5b\x9d\x68\x79\x27\x7b\xcd\x5d" /* 206 */ \
    "\x3f\x5e\x8b\x23\xe8\x33\x1f\x60\x1b\x5a\x5f\x7b\x5a\x78\xaa\x0e\x8a\x42\x7f\x5b\x96\x5e\x73\x50" /* 207 */ \
    "\x6e\x5b\x0e\xac\x42\x69\x5b\x80\x59\xd1\x58\x80\x1f\x79\xe5\x9a\x6f\x97\xca\x5a\xcf\x6a\xeb\x20" /* 208 */ \
    "\xa4\x27\x7b\x0e\xac\x27\x7b\x80\x59\xd1\x58\x80\x1f\x79\xe5\x9a\x6f\x97\xca\x5a\xcf\x6a\xeb\x20" /* 209 */ \
    "\x9a\x72\x59\xe5\xd2\x6d\x21\x9a\x6d\x43\x5e\xe6\xa2\x6f" /* 210 */ \
    "\x45\x5e\x8b\x23\xe8\x33\x1f\x60\x1b\x5a\x5f\x7b\x5a\x78\xaa\x0e\x8a\x42\x7e\x5b\x96\x5e\x73\x50" /* 211 */ \
    "\x45\x5e\x8d\x23\xe8\x33\x1f\x60\x1b\x5a\x5f\x7b\x5a\x78\xaa\x0e\x8a\x42\x7e\x5b\x96\x5e\x75\x50" /* 212 */ \
    "\xfe\xc3\xfc\x7a\x9e\xe1\xa4\x89\x4a\xd3\x45\xe5\x4c\x0d\xe2\xc6\xaa\x2c\xab\x56\xe2\xc6\xaa\xca" /* 213 */ \
    "\x0e\x73\x27\x7b\xe2\xe0\x52\x5e\x15\x59\x59\xe3\xf8\x96\x5f\x1d" /* 214 */ \
    "\xb5\xad\xdd\x45\x9f\x1d\x88\xda\x19\x5b\x5a\x5a\xce\x60\xdb\x56\x4a\x59\xcc\x3f\xe6\x32\xa2" /* 215 */ \
    "\xb5\xad\xdd\x45\x9e\x1d\x88\xda\x19\x5b\x5a\x5a\xce\x60\xdb\x56\x4a\x59\xcc\x3f\xe6\x32\xa2" /* 216 */ \
    "\x79\x4d\xfe\x79\x68\x88\x59\xd1\xa0\x60\x78\xaa\x45\x6e\xea\xe6\x34\xdd\x1c\x6a\x88\x5d\x70\x7a" /* 217 */ \
    "\x5c\x10\x5d\xac\x68\xab\x9d\x29\x42\x5a\x5a\xb5\xdb" /* 218 */ \
    "\xca\x61\x4d\x88\xfe\x60\x79\xad\x12\x7b\x8f\x27\x7b\xe6" /* 219 */ \
    "\xb7\x62\xa1\xdb\x49\x5d\x5b\x5d\x55\x14\x5a\x5a\xad\x42\xcf" /* 220 */ \
    "\x9e\x01\xe5\x58\x13\xaa\x61\x88\xe4\x16\x7a\x62\x5c\x58\x42\x10\x5a\x61\x79\xb2\x1d" /* 221 */ \
    "\x87\x5a\x8d\x2c\x13\xf1\x62\x54\xf6\x88\x59\x78\x82\x5a\xcd\x5d\xf6\x45\x5d\x95\x1b\xf6\x18\xb6" /* 222 */ \
    "\xb9\x0d\x44\xdb\x49\xf6\x63\x11\x75\x78\x11\x7f\x68\x79\x0d\x8a\xe4\x7f\x11\x80\xdd\x21\x83\x13" /* 223 */ \
    "\x53\xb5\x1d\x12\x5a\x9c\xe5\x68\x43\x5b\xe5\x70\x41\x5b\xdd\x44\x5f\xcd\x5d\xdd\x43\x5b\x27\x7b" /* 224 */ \
    "\xce\x5f\xdd\x56\x4a\xcc\x46\xe6\x32\xa2\xe8\x1a\x80" /* 225 */ \
    "\xb5\xdb\x45\x3d\x5c\xad\xb8\xdb\x20\xaa\x5d\x0a\x9f\x13\x9a\x61\x88\x8a\x5e\xa0\x3c" /* 226 */ \
    "\x66\xa5\xad\x63\x66\x8e\xaa\x5c\x12\xd3\x14\x8a\xd3\x22\xe4\x25\x66\xa3\xf0\xda\x00" /* 227 */ \
    "\x4d\x13\xf2\x65\x4d\x88\xfe\x60\x79\xad\x12\x7b\x8f\x27\x7b\xe6" /* 228 */ \
    "\x4d\x13\x3f\x65\x4d\x88\xfe\x60\x79\xad\x12\x7b\x8f\x27\x7b\xe6" /* 229 */ \
    "\xb5\xad\xdd\x45\x9e\x1d\x88\xda\x19\x5b\x5a\x5a\xce\x60\xdb" /* 230 */ \
    "\xdd\x1e\x5e\xf8\xcd\x5d\x43\x4a\x5c\x12\x5a\x9c\x8d\x23\x8d\x2c\xe5\x78\x96\x5a\x42\x81\x59" /* 231 */ \
    "\xdd\x1e\x5e\xf8\xcd\x5d\x43\xd4\x5c\x8d\x23\x8d\x2c\x42\x6b\x59\x14\x64\x5a\x13\x6e\x5a\x42\x58" /* 232 */ \
    "\x14\x5a\x5c\xac\x68\xab\x9d\x29\x0e\x9a\x45\x5d\xea\x0e\x99\x42\x63\x5a\xcc\x5c\x95\x1b\x1d" /* 233 */ \
    "\x45\x5c\x0e\x99\x42\x63\x5a\xcc\x5c\x95\x1b\x1d\x8c\x1a\x0e\x9c\x88\xe5\x78\x94\x5a\x27" /* 234 */ \
    "\xe5\x78\x5e\x5a\x68\x79\x14\xa7\x5a\x13\x72\x5a\x0e\x99\x27\x7b\xcc\xa1\x88\x21\x60\xb9\x5a\xb4" /* 235 */ \
    "\x7b\xe6\x22\x5f\x6a\x5a\xe8\x2a\xaa\x12\x89\x5a\xaa\x25\x56\x60" /* 236 */ \
    "\x8d\x1a\x4c\x09\xe5\x31\xdd\x1c\x5c\x12\x5a\xa5\x60\x79\x68\x61\x15\x8f\x5a\x78\x60\xaa\xad" /* 237 */ \
    "\x3a\x53\xe5\x31\xdd\x1c\x5d\x12\x5a\xa5\x60\x79\x68\x61\x15\xa0\x5a\x78\x60\xaa\xad" /* 238 */ \
    "\x13\xcc\xaa\x14\xce\xc9\x27\x63\xdb\x58\xad\x88\xcf\xa4\xdb\x59\xad\xb3\xcf\x9e\x80" /* 239 */ \
    "\x12\x54\x5b\xaa\x25\x0e\x59\x27\x7b\xda\x56\x59\xce\xb3\xda\x56\x66\xce\x7a\xe6\x1a\x5f\x6a\x5a" /* 240 */ \
    "\x4b\xce\x6e\xda\x56\xfb\xcf\x69\x18\xf0\x5d\x19\x5a\x5b\x0e\x1b\x88\xe5\x68\xef\x5b\x27\x7b\xe6" /* 241 */ \
    "\x4b\xce\x6e\xda\x56\xfb\xcf\x69\x19\x5a\x5b\x18\xf0\x5d\x0e\x1b\x88\xe5\x68\xef\x5b\x27\x7b\xe6" /* 242 */ \
    "\x8d\x1a\x4c\x09\xe5\x31\xdd\x1c\x5c\x12\x5a\xa5\x60\x79\x68" /* 243 */ \
    "\x9c\x27\x7b\xcc\x63\x8d\x2c\x13\x6a\x61\x0e\x9a\x27\x7b" /* 244 */ \
    "\x92\x5f\x3a\x53\xe5\x31\xdd\x1c\x5d\x12\x5a\xa5\x60\x79\x68\x61\x15" /* 245 */ \
    "\xcf\x6b\x90\xe5\x68\xac\x5c\x19\x5a\x5b\x0e\x37\x18\x40\x5d\x5d\x51\x27\x7b\xe6\x22\x87\x4a\x59" /* 246 */ \
    "\xe5\x78\x9c\x5b\x0e\x9a\x27\x7b\x95\x1b\xb4\xb2\xce\x5c\x45\x2e\xaa\xac\x0b\x5e\x2d\x42\x0b\x66" /* 247 */ \
    "\x4e\x8a\x26\x88\xe2\x7f\xa1\x3c\x4b\x1d\x44\x06\x71\xaa\x23\x42\x74\x5a\x42\x36\x59\x8b\x2c\x13" /* 248 */ \
    "\x3a\x53\xe5\x31\xdd\x1c\x5d\x12\x5a\xa5\x60\x79\x68\x61\x15\x86\x5a\xad\xab\xac\xb0" /* 249 */ \
    "\xa7\xb4\x27\x7b\xe6\x22\x5f\x6a\x5a\xaa\x12\xeb\x5a\xaa\x25\x60\xe6\x1a\x88\xfd\x62\x5a\x88\xfd" /* 250 */ \
    "\x4c\x08\x80\x92\x5f\x3a\x53\xe5\x31\xdd\x1c\x5d\x15\xc0\x5c\x60\x79\x68\x61\x12\x5a\xa5\xf6" /* 251 */ \
    "\x88\xe8\x70\x6c\x5a\x88\xe5\x80\x6a\x5a\x88\x59\x88\x6e\x5a\xb2" /* 252 */ \
    "\x7b\x0e\xa7\x27\x7b\x0e\x8b\x14\x5a\x60\x0b\x5e\x2d\x44\xdd\x1c\x6a\x27\x7b\x8c\x1a" /* 253 */ \
    "\x06\x06\x27\x7b\x97\x8a\x06\xcf\x6a\x12\x46\x06\x88\xe5\x68\x64\x5b\x19\x5a\x5b\x18\x5a" /* 254 */ \
    "\x80\x21\x60\x68\x5a\xea\x25\xb2\x5f\x6a\x5a\xe8\x1a\x68\x79\x13" /* 255 */ \
    "\xf6\x88\x59\x78\x7a\x5b\x97\x59\x06\xcf\x6e\x12\xbb\x46\x88\xe5\x68\x61\x5b\x19\x5a" /* 256 */ \
    "\x88\x59\x78\x7a\x5b\x97\x59\x06\xcf\x6e\x12\xbc\x46\x88\xe5\x68\x61\x5b\x19\x5a" /* 257 */ \
    "\x88\x59\x78\x7a\x5b\x97\x59\x06\xcf\x6e\x12\xbd\x46\x88\xe5\x68\x61\x5b\x19\x5a" /* 258 */ \
    "\x88\x59\x78\x76\x5b\x97\x59\x06\xcf\x6e\x12\xca\x46\x88\xe5\x68\x61\x5b\x19\x5a" /* 259 */ \
    "\x88\x59\x78\x72\x5b\x97\x59\x06\xcf\x6e\x12\xca\x46\x88\xe5\x68\x61\x5b\x19\x5a" /* 260 */ \
    "\x0f\xa8\x68\x20\x1e\xb5\x7f\x29\x0a\x66\x71\x5c\x4c\xd7\x5a\x42\x5b\x5a\x60\xb3\x79\x9a\x5f\x1f" /* 261 */ \
    "\x8b\xf4\x13\x04\x6c\x0f\x5d\xce\x18\xce\x70\x6f\x92\x16\x70\x99\x80\x0c\x92\x8e\x26\x6e\x9c\x43" /* 262 */ \
    "\x51\xdb\x20\x01\x5f\xe5\x68\x66\x5b\x0e\x4b\x27\x7b\x43\xfe\x5e\xe6\x22\xe8\x2a\x16\xff\x60\x88" /* 263 */ \
    "\x08\x80\x92\x5f\x3a\x53\xe5\x31\xdd\x1c\x5d\x60\x79\x68\x61\x12\x5a\xa5\xf6\x88\x59\x78" /* 264 */ \
    "\x27\x7b\xe6\x22\x5f\x6a\x5a\xe8\x2a\x16\x5a\x61\xaa\x12\x1f" /* 265 */ \
    "\xcf\x5f\x12\x5a\x5d\xf7\x29\xda\x56\x38\xce\x87\xda\x56\x37" /* 266 */ \
    "\x18\x5a\x5b\xdd\x20\x6c\x88\x50\x6e\x88\x50\x76\xa0\x3c\x51\xe5\x19\x5e\x69\x59\x87\x5a\x5f\xa1" /* 267 */ \
    "\x3a\x53\xe5\x31\xdd\x1c\x5d\x12\x5a\xa5\x60\x79\x68\x61\x15\x7b\x5a\xf6\x88\x59\x78" /* 268 */ \
    "\x9a\x13\x1e\x5d\xe7\xf0\x5d\x5b\x27\x7b\x0a\x5d\x29\x0e\x97\xe7\xf0\x9b\x5f\x27\x7b\xed\x1d\x12" /* 269 */ \
    "\x5b\x13\x71\x5d\x27\x7b\xcd\x5d\x43\x72\x5a\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x14\x65" /* 270 */ \
    "\xe6\x1a\xa2\xe8\x1a\x80\xfb\x5d\x5a\x87\xda\x5a\x80\xfd\x5d\x5a" /* 271 */ \
    "\x45\x89\xea\x0e\x86\x27\x7b\xda\x54\x5a\xce\x51\xe2\xf0\x92\x5b\x42\x69\x5a\x0e\x9a\x13\x1e\x5b" /* 272 */ \
    "\x78\x12\x5d\x6c\x27\x89\x88\xe6\x78\x5e\x63\x8d\x50\xe8\x38\x19" /* 273 */ \
    "\x29\xe9\xec\xa6\x05\x41\x0d\xce\x45\xaa\x0f\x0c\xf8\xca\xbf\x56\x0a\x3e\x7d\x16\x61\x0c\xd7\x86" /* 274 */ \
    "\x5b\xea\x88\xda\x98\x52\x65\x5b\xce\x5b\xb2\xaa\xad\xab\xac\xb0\xb1\x78\x60\x42\x22\x63\x61\x79" /* 275 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x5e\xb0\xaa\xad\xab\xac\x78\x60\x0e\x5e\x27\x74\xda\x58\x62\xcf\x6c" /* 276 */ \
    "\xe3\x68\x0d\x5b\x12\x5b\x5d\xf6\x88\x59\x78\x15\x5b\xcc\x70\x12\x5b\x5d\xb4\xac\x10\x5a\x13\x5b" /* 277 */ \
    "\x98\x27\x7b\x0e\x63\x14\x94\x5b\x27\x7b\x27\x7a\x8e\x8a\xc2\xbf\xd2\x88\xbd\xc9\xc7\x5a\xac\xcf" /* 278 */ \
    "\xea\x43\xb9\x55\x96\xca\xea\x43\x30\x53\x27\x7b\xea\x1d\xd3\x10\xea\xea\x5a\x5a\x5a\x5a\xe4\x3a" /* 279 */ \
    "\x07\x8d\x60\x7c\x5f\x05\x3c\x4c\x13\x76\x5a\x14\x7e\x5f\x0e\x9a\x42\xef\x58\x42\x04\x58\x12\x5a" /* 280 */ \
    "\xd1\xc1\x27\x7b\x97\xcd\xe0\xce\xd2\x42\x38\x5d\xfb\x69\x60\xda\x56\x5e\xcf\x6a\x0e\x5a\x0d" /* 281 */ \
    "\x78\x60\xda\x56\xa6\xce\x72\xda\x56\xa5\xce\x6d\x61\x79\xb9\xb8\xb4\xb3\xb5\xb2\x88" /* 282 */ \
    "\xe4\x70\x61\x5b\x42\x86\x5a\x43\x90\x5a\x42\x6c\x5a\x0e\x9a\xe5\x2f\xdd\x44\x5d\xea\x13\xca\x5c" /* 283 */ \
    "\x9f\x5b\xcf\x50\xdd\x21\x5e\xe5\x31\x12\x5c\x97\x27\x7b" /* 284 */ \
    "\x4a\xce\x72\x0e\x86\x27\x7b\xda\x54\x61\xd7\x69\x13\x99\x5a\xe4\x1b\x40\xca\x8c\x1a\x40\xcb\x3c" /* 285 */ \
    "\xe5\x5b\x5d\x4f\x19\x5a\x5b\xff\xff\x12\x5a\x8d\x27\x7b\xac" /* 286 */ \
    "\x9e\xb5\xcc\x73\x12\xea\xd8\x42\x22\x5a\x12\x62\x8f\x27\x7b\xe3\xb6\xb7" /* 287 */ \
    "\x18\x5f\x5a\x14\x68\x5a\xe5\x54\xe4\x5f\x5e\x82\xe2\x5f\x0e\x9a\x27\x7b\xcc\x17\x9c\xa8\xcf\x48" /* 288 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\xe5\x30\x13\x5d\x5a\x0e\x9a\x27\x7b\xe5\xa6\x73\xe5\xae\x75\x12\x5b\xb1" /* 289 */ \
    "\x1c\x5e\xb4\xb3\x0e\x9a\x27\x7b\x42\x73\x5c\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\xe5" /* 290 */ \
    "\xe5\x57\xdd\x21\x87\xab\xb1\xb1\x42\x0d\x5a\xb4\xe5\xa8\x81\x0e\x9a\x27\x7b\x42\x1c\x5e\xb4\xb3" /* 291 */ \
    "\x1b\xaa\x0e\x9a\x27\x7b\xb2\x87\x5d\x5a\x20\x5e\x43\xe3\x9e\x5b\xe5\x30\x13\xdf\x63\x85\x2b\x5f" /* 292 */ \
    "\x5e\xb4\xb3\x0e\x9a\x27\x7b\x42\x73\x5c\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\xe5\x30" /* 293 */ \
    "\xe1\x5a\x27\x7b\xaa\xaf\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x19" /* 294 */ \
    "\xe1\x5a\x27\x7b\xaa\xaf\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x12" /* 295 */ \
    "\xaa\xaf\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x19\xa4\x62\x0a\x43" /* 296 */ \
    "\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x12\x5a\x9c\xaa\xb2\x8d\x23" /* 297 */ \
    "\x9c\xf3\x27\x7b\x0e\x9a\x14\xe3\x5e\xb3\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b\xb2" /* 298 */ \
    "\xe3\x9f\x6f\xaa\xb0\xb1\xaf\x78\x60\xad\x42\xa6\x5a\xb5\x0e\x9a\x27\x7b\x95\x22\x61\x79\xb7\xb9" /* 299 */ \
    "\x9e\x5c\x8d\x1a\x80\xe3\x9f\x6f\x13\x5e\x5a\xe5\x30\x0e\x9a\x27\x7b\x60\x79\xe9\x9f\x6f\xda\xa7" /* 300 */ \
    "\x9a\x27\x7b\x42\x67\x5a\x13\x72\x5a\x14\x01\x5c\x0e\x9a\x27\x7b\x43\xac\x59\x8c\x1a\x45\x5c\x0a" /* 301 */ \
    "\x2b\x12\x5c\x9c\x88\xe5\x78\x93\x69\xf6\x54\x88\x59\x78\x42\x67\x1d\xe5\x46\x12\x5a\xb1\x42\x45" /* 302 */ \
    "\x9f\x6b\xe5\x42\x13\x5e\x5a\x85\x1b\xfd\x70\x64\x0e\x9a\x14\x6e\x64\x27\x7b\x80\xe3\xc7\x6f\x60" /* 303 */ \
    "\xac\xad\xb0\xe5\x37\x58\x21\x42\x2e\x51\x0e\x9a\xb4\xb5\x27\x7b\x0e\x9a\x13\x70\x63\xb4\x27\x7b" /* 304 */ \
    "\xe7\x10\x62\x5b\x42\xc5\x5a\xb7\xb5\xe7\xf0\xfb\x60\x0e\x9a\x27\x7b\xe9\xe0\x5e\x5c\x12\x5a\x9c" /* 305 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x60\x5c\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 306 */ \
    "\x0e\x9a\x27\x7b\xad\xaf\xe5\x6e\xdb\x1c\x5d\x5b\x13\x73\x5f\xea\xe7\x18\xfb\x60\xe7\x10\x62\x5b" /* 307 */ \
    "\x9c\x27\x7b\xb3\x5d\x67\x14\x5a\x5b\x0e\x9a\x27\x7b\x79\x12\x5a\xb1\x27\x7b\xac\xe5\x1b\x8d\x1c" /* 308 */ \
    "\x0e\x9a\x27\x7b\x68\x79\xcc\x6f\x85\x22\xcf\x6b\x8d\x2c\x12\x5a\x9c\x27\x7b\x14\xf5\x5c\x13\x5d" /* 309 */ \
    "\x14\xf5\x5c\x13\x5d\x5a\x0e\x9a\x27\x7b\xb3\xb4\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x43\x86\x59" /* 310 */ \
    "\x0e\x9a\x27\x7b\xb3\xb4\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x43\x86\x59\x0a\x5d\x29\x84\x88\x9d" /* 311 */ \
    "\xb2\xda\x56\x5a\xce\x6e\xe4\x26\x8c\x47\x0e\x9a\x78\x60\x79\x27\x7b\x79\xcd\x60\x42\xc8\x5a\x45" /* 312 */ \
    "\x23\x8d\x2c\x27\x7b\x0e\x9a\xe7\xf0\xd0\x5e\x13\x5d\x5a\x27\x7b\xfb\xf0\x5a\x7e\x3a\x66\x66\xfd" /* 313 */ \
    "\x9a\x78\x60\x79\x27\x7b\x79\xcd\x60\x42\xe8\x5a\x45\x9e\xea\xdd\x1c\x7a\xa9\xcf\x43\xb2\xda\x56" /* 314 */ \
    "\x8d\x50\xdb\x1f\x5a\x5b\x42\xe1\x5b\x0e\x9a\x13\x1b\x5e\xb4\x27\x7b\x12\x5a\x9c\x42\x9a\x5a\x0e" /* 315 */ \
    "\x0e\x9a\x13\x5e\x5a\x14\x7a\x5d\x27\x7b\x12\x5b\xb1\x88\xe5\x70\x6c\x5d\x88\xe5\x68\x6a\x5d\xda" /* 316 */ \
    "\xe5\x5f\x27\x7b\x8c\x1a\x42\x83\x5a\xe7\xf0\x45\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x79\x12" /* 317 */ \
    "\x5f\x27\x7b\x8c\x1a\x42\x83\x5a\xe7\xf0\x45\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x79\x12\x5b" /* 318 */ \
    "\xab\x13\x5d\x5a\x0e\x9a\xe7\xf0\x49\x5e\x27\x7b\x0e\x9a\xb3\xe7\xf0\xe5\x5f\x27\x7b\x8c\x1a\x42" /* 319 */ \
    "\x5b\xea\x0e\x9a\xea\x13\x67\x5a\xea\x27\x7b\xea\x12\x5b\xb1\xea\xe5\x68\x63\x5b\xea\xe5\x70\x61" /* 320 */ \
    "\xb6\x5f\x27\x7b\x8c\x1a\x42\x88\x5a\xe7\xf0\x16\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5f\x12" /* 321 */ \
    "\x27\x7b\x8c\x1a\x42\x88\x5a\xe7\xf0\x16\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5f\x12\x5b\xb1" /* 322 */ \
    "\x10\x60\x5b\x42\xc3\x5a\xab\x13\x5d\x5a\x0e\x9a\xe7\xf0\x1a\x5e\x27\x7b\x0e\x9a\xb3\xe7\xf0\xb6" /* 323 */ \
    "\x13\x52\x5b\x27\x7b\x0e\x9a\xe7\xf0\x6e\x5d\x13\x68\x5a\x27\x7b\xb3\xe2\xe8\x6b\x5d\xda\x08\x6b" /* 324 */ \
    "\x7c\x5d\x13\x52\x5b\x27\x7b\x0e\x9a\xe7\xf0\x6e\x5d\x13\x68\x5a\x27\x7b\xb3\xe2\xe8\x6b\x5d\xda" /* 325 */ \
    "\x80\xe3\x78\xec\x5a\x55\x1d\xf6\x88\x59\x78\x5c\x5f\x1d\x12\x5a\x9c\x8d\x23\x8d\x2c\x42\x49\x59" /* 326 */ \
    "\xfc\x63\xe5\x2a\xdb\x1c\x5a\x5b\x0a\x61\x42\x0b\x5b\xb4\x0e\x9a\x27\x7b\x42\x20\x5a\xb2\x87\x5d" /* 327 */ \
    "\x63\xb1\x13\xfc\x63\xe5\x70\xff\x5c\x0a\x60\x42\x52\x5a\xb4\x0e\x9a\x27\x7b\x42\x67\x5a\x13\x72" /* 328 */ \
    "\xf3\x27\x7b\x13\x74\x5a\x0e\x9a\x14\xb1\x5e\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 329 */ \
    "\x9c\x5d\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xda\x98\x9b\x5d\x5b\xce\x5f\x13\x76\x5a\x45" /* 330 */ \
    "\x9a\x14\xa4\x5d\x27\x7b\x12\x5b\xb1\x88\xe5\x68\xa0\x5d\x88\xe5\x70\xa2\x5d\xda\x23\x79\x27\x7b" /* 331 */ \
    "\x1b\xe8\x1a\x13\x32\x62\x14\x5a\x5a\x42\xc4\x5a\xb5\x0e\x9a\x27\x7b\x68\x79\x8d\x23\x8d\x2c\x12" /* 332 */ \
    "\x94\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x75\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5a\x12\x5b" /* 333 */ \
    "\x8c\x1a\x42\x8b\x5a\x14\x75\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5a\x12\x5b\xb1\x27\x7b\x79" /* 334 */ \
    "\x14\x78\x5e\x27\x7b\x0e\x9a\xb3\x14\x94\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x75\x5e\x27\x7b\xb4" /* 335 */ \
    "\x14\x90\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x71\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5b\x12" /* 336 */ \
    "\x8c\x1a\x42\x8b\x5a\x14\x71\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5b\x12\x5b\xb1\x27\x7b\x79" /* 337 */ \
    "\x14\x74\x5e\x27\x7b\x0e\x9a\xb3\x14\x90\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x71\x5e\x27\x7b\xb4" /* 338 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x59\x5b\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 339 */ \
    "\xe7\x10\x62\x5b\x42\xc2\x5a\xe7\xf0\x97\x61\x0e\x9a\x27\x7b\xe9\xe0\x59\x5b\x12\x5a\x9c\x42\x85" /* 340 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x5b\x5c\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 341 */ \
    "\x0e\x9a\x27\x7b\xe5\x6e\xdb\x1c\x5d\x5b\x13\x0f\x5f\xea\xe7\x18\x97\x61\xe7\x10\x62\x5b\x42\xc2" /* 342 */ \
    "\x8d\x23\xf3\x27\x7b\x14\x6f\x5e\xb3\x0e\x9a\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 343 */ \
    "\x14\x8a\x5b\x27\x7b\x12\x5b\xb1\xe5\x68\x9b\x5b\xe5\x70\x99\x5b\xe3\x59\xda\x1e\x5a\xe5\x78\x90" /* 344 */ \
    "\x5b\x13\x36\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x43\xab\x59\x84\x88\xbf\xd2\xbf\x5a\xb5\xa6\xc3" /* 345 */ \
    "\x9c\x8d\x2c\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\xd1\x5d\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98" /* 346 */ \
    "\x42\x8a\x5a\xb4\xb8\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x45\x2b\x13\xf6\x5a\x5d\x3b\x0e\x63\xe7\xee" /* 347 */ \
    "\x88\xe3\xe0\x71\x5b\x0e\x9a\xe5\x2f\x13\xb1\x5b\xea\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 348 */ \
    "\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\xe5\x2f\xdb\x1c\x6f\x5b\x13\x5e\x5a\x27\x7b\x45\xf7\xad\xe5\x37" /* 349 */ \
    "\xa7\xce\x67\x42\xf1\x59\x14\xc0\x5a\x13\x5d\x5a\x0e\x9a\x27\x7b\xb4\xb2\x7e\x3a\xeb\x9b\x12\x5b" /* 350 */ \
    "\xb5\x0e\x9a\x27\x7b\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x1d\x1d\x1d\x97\x5a\xa5\xaa\xad\xcf\xbf\x0e" /* 351 */ \
    "\x9a\xe7\xf0\xd1\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 352 */ \
    "\x6a\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x29\x0e\x84\x27\x7b\xda\x54\x69\xcf\x90\xea" /* 353 */ \
    "\x9a\xe7\xf0\xa1\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 354 */ \
    "\xa9\x5c\x27\x7b\x8d\x23\x12\x5a\x9c\x8d\x2c\x27\x7b\x14\xfd\x5e\x0e\x9a\xb3\x27\x7b\x12\x5b\xb1" /* 355 */ \
    "\x9c\x8d\x2c\x27\x7b\x14\xfd\x5e\x0e\x9a\xb3\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 356 */ \
    "\xa0\x3c\x55\x0e\x9a\x13\xbe\x5e\x8d\x2c\x60\x79\xf6\x88\x59\x78\x3a\x5d\xcc\x97\x0e\xa3\xf6\x88" /* 357 */ \
    "\x5d\x0e\x9a\x13\x5d\x5a\x14\x4d\x5d\x68\x79\xf6\x88\x59\x78\x3a\x5d\x12\x5b\xb1\x88\xe5\x68\x49" /* 358 */ \
    "\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52\xe3\xf0\x63\x5b" /* 359 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x15\x5c\xb3\x27\x7b\x58\xe8\x14\x5c\x43\x91\x59\x12\x5b" /* 360 */ \
    "\x9a\xe7\xf0\xc9\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 361 */ \
    "\x9a\xe7\xf0\xcc\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 362 */ \
    "\x9c\x8d\x23\x8d\x2c\x26\xe7\xf0\xa6\x5f\x0e\x9a\x13\x74\x5a\x26\x58\xe0\xa5\x5f\x12\x5b\xb1\xb4" /* 363 */ \
    "\x9a\xe7\xf0\x8d\x5e\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 364 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xd5\x5d\xb3\x27\x7b\x58\xe8\xd4\x5d\x43\x75\x59\x12\x5b" /* 365 */ \
    "\x9d\x42\xe6\x5b\x42\xcf\x5b\x0e\x9a\x13\x5f\x5a\x14\x8e\x60\x27\x7b\x12\x5b\xb1\x88\xe5\x70\x95" /* 366 */ \
    "\x80\x8a\x5f\xa1\x3c\x54\x0e\x9a\x13\x0b\x5f\x14\x0b\x60\x27\x7b\x1d\x12\x5b\x9d\x8d\x23\x27\x7b" /* 367 */ \
    "\x13\x72\x5a\x27\x7b\x45\x9f\x42\x07\x5b\x0e\x99\x14\x89\x60\x13\x5f\x5a\x27\x7b\x88\xdb\x98\x8c" /* 368 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xc9\x5e\xb3\x27\x7b\x58\xe8\xc8\x5e\x43\x4d\x58\x12\x5b" /* 369 */ \
    "\xe7\x10\xa4\x5b\x13\xe4\x5b\xab\x42\x2f\x58\x0e\x9a\xb3\xb4\x27\x7b\x12\x5b\xb1\xb3\xb4\x27\x7b" /* 370 */ \
    "\xa1\x5a\x27\x7b\xe7\x18\x2e\x5c\xb1\xe7\x10\xa4\x5b\x13\xe4\x5b\xab\x42\x2f\x58\x0e\x9a\xb3\xb4" /* 371 */ \
    "\x13\x5d\x5a\xe7\xf0\x01\x5c\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x3e\x9a\x98\xe2\xe0\xa3\x5b" /* 372 */ \
    "\x13\xeb\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\xe0\x0e\x63\x14\xf0\x5b\x27\x7b\x1d\x84\x88\x9f" /* 373 */ \
    "\x66\x5a\x27\x7b\x0e\x9a\x14\xf7\x5b\x13\xeb\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\xe0\x0e\x63" /* 374 */ \
    "\x9a\xe7\xf0\xcf\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 375 */ \
    "\x9a\xe7\xf0\xdc\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 376 */ \
    "\xda\x98\xf8\x58\x0e\xce\x71\x0a\x5c\x42\x78\x5a\xfd\x60\x5b\x0e\x9a\x27\x7b\x8c\x1a\x42\x6c\x5a" /* 377 */ \
    "\x8c\x1a\x42\x6c\x5a\xe5\x31\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x21\xb1\x4d\xfe\x1d\xab" /* 378 */ \
    "\x9a\xe7\xf0\xd4\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 379 */ \
    "\x9a\xe7\xf0\x05\x5c\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 380 */ \
    "\x13\x26\x5b\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x88\xe5\x78\x77\x5b\x8d\x23\x8d\x2c\x27\x7b\x88\xfb" /* 381 */ \
    "\x13\x5e\x5a\x14\x7b\x5b\x27\x7b\x0e\x98\x88\xe5\x78\x77\x5b\x27\x7b\x12\x5b\x9d\x88\xe5\x68\x75" /* 382 */ \
    "\x14\xa1\x5b\x27\x7b\x0e\x9a\x88\xe5\x78\x77\x5b\x13\x26\x5b\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x88" /* 383 */ \
    "\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\xcc\x5b\xe7\xf0\x5f\x5a\x27\x7b\x42\x82\x5a\xe7\xf0\xeb\x5b" /* 384 */ \
    "\x0d\x5a\x27\x7b\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\xcc\x5b\xe7\xf0\x5f\x5a\x27\x7b" /* 385 */ \
    "\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\x86\x55\x27\x7b\x12\x5b\xb1\x88\xe5\x70\x24" /* 386 */ \
    "\x12\x5c\x9c\x42\xa8\x5a\x0e\x9a\x14\x98\x58\x13\x3d\x5a\xea\x27\x7b\xcc\x6d\x12\x5a\x9c\x42\x95" /* 387 */ \
    "\x3d\x5a\xea\x27\x7b\xcc\x5a\x0e\x98\x27\x7b\x18\x06\x5b\x19\x98\x59\xb1\x13\x73\x5a\xea\x56\x4d" /* 388 */ \
    "\xdd\x1a\x63\xe3\xe0\x64\x5b\xe7\xf0\x63\x5b\x0e\x9a\x13\x5d\x5a\x27\x7b\x12\x5c\x9c\x42\x80\x5a" /* 389 */ \
    "\x23\x42\x62\x5a\xe5\x2a\x0e\x9a\x13\x5d\x5a\x1d\xf6\x88\x59\xf8\xe1\x5c\x1d\x8d\x1a\xe8\x32\xe5" /* 390 */ \
    "\xb4\xb3\x27\x7b\x42\x92\x5a\x0e\x9a\x13\x9e\x5c\xea\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\xe5\x90\x57" /* 391 */ \
    "\x9a\xb4\xb3\x27\x7b\x42\x92\x5a\x0e\x9a\x13\x9e\x5c\xea\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\xe5\x90" /* 392 */ \
    "\xb4\xb3\x27\x7b\x42\x8f\x5a\x0e\x9a\x13\x0c\x5c\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\x88\xe5\x70\xf2" /* 393 */ \
    "\x9a\x27\x7b\xcc\x8e\x78\xe6\x1a\xe8\x32\x13\x1e\x5c\x8d\x2c\x0e\x9a\x27\x7b\x79\xcc\x7d\x8d\x23" /* 394 */ \
    "\x2c\x12\x5a\x9c\x27\x7b\x13\x7a\x5a\xe7\xf0\x35\x5d\x0e\x9a\x27\x7b\xcc\x67\xe5\xe8\x6d\x5e\xe5" /* 395 */ \
    "\x2c\x12\x5c\x9c\x27\x7b\x13\x71\x5a\xe7\xf0\x5a\x5b\x0e\x9a\x27\x7b\xcc\x8e\x78\xe6\x1a\xe8\x32" /* 396 */ \
    "\x82\xfd\xde\x5a\x12\x5a\xb1\x26\xab\xac\x13\xcc\x5b\x0e\x9a\xf3\x26\xcc\x6a\x12\x5a\x9c\x8d\x23" /* 397 */ \
    "\x26\xcc\x6a\x12\x5a\x9c\x8d\x23\xf3\x26\x13\x5e\x5a\x14\xdc\x5a\x0e\x9a\x26\x12\x5b\xb1\xb4\xb3" /* 398 */ \
    "\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x5b\x0e\x9a\x14\x9d\x5f\x13\x5d\x5a\x26\xb4\xb3\x12\x5b\xb1\x27" /* 399 */ \
    "\xe5\x2f\x13\xca\x5c\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xdb\x21\xca\x5c\x20\x5f" /* 400 */ \
    "\x4b\x6c\x0e\x9a\x27\x7b\x42\x51\x5e\x0e\x9a\x13\x5d\x5a\x14\x83\x65\x27\x7b\x43\x31\x5a\xda\x98" /* 401 */ \
    "\x27\x7b\x42\x51\x5e\x0e\x9a\x13\x5d\x5a\x14\x83\x65\x27\x7b\x43\x31\x5a\xda\x98\xdc\x65\xad\xcf" /* 402 */ \
    "\xb5\xdb\x1f\x69\x5c\x42\x08\x5e\x13\x5a\x6c\x0e\x9a\x14\x4b\x6c\x27\x7b\x42\x77\x5e\x0e\x9a\x13" /* 403 */ \
    "\x14\x6a\x6c\x27\x7b\x42\x2d\x5d\x42\x13\x5c\x0e\x98\x27\x7b\x68\x79\x12\x7e\x7f\x88\x1f\x70\x5e" /* 404 */ \
    "\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x5b\x0e\x9a\x14\x41\x5e\x13\x5d\x5a\x26\xb4\xb3\x12\x5b\xb1\x27" /* 405 */ \
    "\x62\xdb\x55\xad\x9c\xcf\x5c\x53\x1d\x52\x1d\xf6\x88\x59\x78\xea\x60\x1d\x0a\x5d\x29\x78\x60\x8d" /* 406 */ \
    "\x5d\x5a\x27\x7b\x0a\x5a\x42\x75\x5a\x0e\x9a\x13\x5d\x5a\xe7\xf0\x12\x5a\x27\x7b\xb4\xb3\xdd\x23" /* 407 */ \
    "\x9a\x13\x5d\x5a\xe7\xf0\x12\x5a\x27\x7b\xb4\xb3\xdd\x23\x79\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b" /* 408 */ \
    "\x5d\x5a\x27\x7b\x0a\x5a\x42\x75\x5a\x0e\x9a\x13\x5d\x5a\xe7\xf0\x14\x5a\x27\x7b\xb4\xb3\xdd\x23" /* 409 */ \
    "\xe7\xf0\x14\x5a\x27\x7b\xb4\xb3\xdd\x23\x79\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x45\xe5\x8d\x23" /* 410 */ \
    "\x5d\x5a\x27\x7b\x0a\x5a\x42\x76\x5a\x0e\x9a\x13\x5d\x5a\xe7\xf0\x29\x5a\x27\x7b\xb4\xb3\xdd\x23" /* 411 */ \
    "\xe7\xf0\x29\x5a\x27\x7b\xb4\xb3\xdd\x23\x79\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x43\xd0\x59\x8d" /* 412 */ \
    "\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x36\x0e\x63\x14\x8f\x5b\x27\x7b\x27\x7a\x84\x88" /* 413 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xfe\x5d\xb3\x27\x7b\x58\xe8\xfd\x5d\x43\x47\x58\x12\x5b" /* 414 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xfe\x5d\xb3\x27\x7b\x58\xe8\xfd\x5d\x43\x4a\x58\x12\x5b" /* 415 */ \
    "\x5b\x13\x5c\x5a\xe5\x30\x27\x7b\xe5\x5e\x87\x62\x5b\xdb\x20\x86\x59\xb0\xe3\x5e\x0e\x9a\x13\x5c" /* 416 */ \
    "\x5b\x13\xd2\x5a\x27\x7b\x0e\x98\x27\x7b\x27\x7a\x0e\xa9\x27\x7b\xcd\x1c\x45\x50\x84\x88\xbd\xc9" /* 417 */ \
    "\x4d\xfe\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xfb\x5d\xb3\x27\x7b\x58\xe8\xfa\x5d\x43" /* 418 */ \
    "\xed\x5d\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\xe7\xf0\x29\x5c\x13\x74\x5a\x27\x7b" /* 419 */ \
    "\x9a\xe7\xf0\x29\x5c\x13\x74\x5a\x27\x7b\x0e\x98\x27\x7b\x1d\x0a\x5d\x29\x12\x7e\x8f\x27\x7b\xad" /* 420 */ \
    "\xe7\xf0\x5a\x5a\x27\x7b\x0e\x9a\x13\x9e\x5c\xe7\xf0\xed\x5d\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 421 */ \
    "\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5d\x5b\x13\x7c\x5c\x27\x7b\x12\x5b\xb1\xe5\xe8\xda" /* 422 */ \
    "\xac\x5a\x0a\x5c\x42\x9d\x5a\x0e\x9a\xe7\xf0\xf0\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b" /* 423 */ \
    "\x70\x60\x5b\xdd\x44\x5d\x85\x24\x0e\x9a\x27\x7b\xcc\x6e\xea\xea\xea\x12\x5a\xb1\x27\x7b\xcc\x64" /* 424 */ \
    "\x0e\x9a\x13\x6a\x5a\x14\x5d\x5b\xe5\x78\x62\x5b\x27\x7b\xcc\x9e\xea\xea\xea\x12\x5a\x9c\x13\x5a" /* 425 */ \
    "\xe7\x10\x8c\x5b\x13\xc4\x5b\xab\x42\x07\x58\x0e\x9a\xb3\xb4\x27\x7b\x12\x5b\xb1\xb3\xb4\x27\x7b" /* 426 */ \
    "\x89\x5a\x27\x7b\xe7\x18\xf6\x5c\xb1\xe7\x10\x8c\x5b\x13\xc4\x5b\xab\x42\x07\x58\x0e\x9a\xb3\xb4" /* 427 */ \
    "\x13\x5d\x5a\xe7\xf0\xf3\x5c\x27\x7b\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x3e\x9a\x98\xe2\xe0\x8b\x5b" /* 428 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x5f\x5c\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 429 */ \
    "\x0e\x9a\x27\x7b\xad\xaf\xe5\x6e\xdb\x1c\x5d\x5b\x13\x72\x5f\xe7\x18\xfa\x60\xe7\x10\x62\x5b\x42" /* 430 */ \
    "\x0e\x98\x27\x7b\x1d\x0e\x99\x27\x7b\x1d\x0e\x9a\x27\x7b\x1d\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 431 */ \
    "\x97\x14\x78\x5f\x27\x7b\xe5\x32\x0e\x9a\x14\x5a\x5b\x13\x63\x5c\x27\x7b\x0e\x98\x27\x7b\x0e\x85" /* 432 */ \
    "\x14\xed\x5d\xab\xac\x0e\x9a\x13\x09\x5d\xf3\x27\x7b\xda\x98\xec\x5d\x5a\xce\x73\x12\x5c\x9c\x8d" /* 433 */ \
    "\xfd\xf4\x5d\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xb4\xb3\x27\x7b\xb4\xb3\xda\x20\x22\x12\x5b" /* 434 */ \
    "\x9f\x64\xad\x42\xaf\x5a\x42\xb7\x57\xb5\x13\x42\x5d\x14\x85\x5e\x0e\x9a\x26\xcc\x74\x12\x5a\x9c" /* 435 */ \
    "\xe5\x51\x13\x6b\x5d\xab\x4d\xfe\x42\xcd\x5a\x0e\x9a\xb3\x85\x2c\x27\x7b\xb8\x79\x0a\x5a\x42\xaf" /* 436 */ \
    "\x5c\x51\x4b\x65\x2c\xce\x5b\x9a\x05\xec\x05\x0e\x9a\xf3\x13\xf1\x5b\x27\x7b\xcc\x6a\x12\x5a\x9c" /* 437 */ \
    "\x9c\xe5\x24\x27\x7b\x0e\x9a\xe5\x31\x13\x72\x5a\x27\x7b\xb4\xb3\xb2\x9a\x27\x7b\x0e\x98\x27\x7b" /* 438 */ \
    "\x9a\x14\x5a\x5b\x13\xd9\x5c\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x34\x14\xb2\x5c\x0e\x63\x58\x20" /* 439 */ \
    "\x65\x1a\xce\x63\x13\x6a\x5a\x85\x22\x0e\x9a\x27\x7b\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x0b\x5e\x2d" /* 440 */ \
    "\xe2\xc8\x5a\x27\x7b\x0e\x9a\x13\xb5\x5b\xb5\xb4\xac\xad\xdd\x1c\x56\x27\x7b\xb5\x0e\x98\x27\x7b" /* 441 */ \
    "\xdb\x1f\x2f\x5a\xe2\xa0\x5b\xe2\xc0\x5c\xe5\x2f\x0e\x9a\x13\x5d\x5a\x27\x7b\x0e\x9c\x0a\x5c\x13" /* 442 */ \
    "\x5e\xe7\x18\x68\x5b\x5d\x5f\xaa\xe5\x2e\x0e\x9a\x13\x5c\x5a\x27\x7b\xa0\xa0\xb2\xb3\x3c\x41\x12" /* 443 */ \
    "\x0e\x9a\x13\x77\x5a\xe7\xf0\x5e\x5b\x27\x7b\xe7\x10\x7b\x5b\x13\xce\x5b\xab\xe5\x5e\xe7\x18\x68" /* 444 */ \
    "\x13\x5e\x5a\x0e\x9a\x27\x7b\xe5\xe8\x10\x5d\xe5\xf0\x12\x5d\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b" /* 445 */ \
    "\x0e\x9a\x27\xd3\x95\x1b\xce\x5b\x53\xb2\x1d\x88\xe9\xe0\xe6\x62\xaa\xad\xab\xac\xb1\xb0\x78\x60" /* 446 */ \
    "\x71\x3c\x53\x45\x27\x27\x7b\x1d\x64\xa8\xbf\xbf\xbe\x7a\xd3\xc9\xcf\x86\x7a\x9e\xcc\xbf\xbb\xc7" /* 447 */ \
    "\x61\x8a\x5e\xa0\x3c\x55\x0e\x9a\x13\x08\x61\x14\x2a\x61\x27\x7b\x42\xd3\x5a\x19\x0c\x61\x13\x78" /* 448 */ \
    "\x24\x5d\x42\xc3\x5a\x0e\x9a\x13\x78\x5a\x14\x0c\x61\x27\x7b\xb4\xac\x8d\x23\x12\x5a\x9c\x27\x7b" /* 449 */ \
    "\x2c\x27\x7b\x0a\x9a\xe0\x3a\x13\x5f\x5a\xe7\xf0\xb9\x5a\x27\x7b\x14\x5c\x9c\x8d\x23\x8d\x1a\xec" /* 450 */ \
    "\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\xe7\xf0\x69\x5e\x13\x5e\x5a\x0e\x9a\x27\x7b\x42\x6c\x5a\x14\xda" /* 451 */ \
    "\x96\x60\xcf\x62\x0e\x63\x14\x22\x5b\x42\x5c\x5a\x27\x7a\x27\x7b\x1d\x64\x67\x9b\xbd\xcf\xcc\xbf" /* 452 */ \
    "\x9b\xa8\x9d\xad\xaa\xa9\xa6\x48\xad\xaf\x99\x56\x9d\xa5\x9f\xac" /* 453 */ \
    "\x0e\x9a\x13\x6e\x5b\xe7\xf0\x62\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x98\xe5\xe0\xa2" /* 454 */ \
    "\x20\xe0\x61\x5b\x74\x0e\x9a\x13\x5e\x5a\xe7\xf0\x5e\x5b\x27\x7b\x98\x58\xe0\xa1\x5c\x43\xbf\x59" /* 455 */ \
    "\x5e\x5b\x27\x7b\x0e\x9a\x13\x6e\x5b\xe7\xf0\x62\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 456 */ \
    "\x98\xa7\x5b\x69\xce\x7a\xe6\x22\xe8\x32\x0e\x9a\x8d\x2c\x13\xbb\x5b\x27\x7b\x8d\x23\x8d\x2c\x12" /* 457 */ \
    "\x13\x5d\x5a\xe7\x70\x9f\x5b\x0e\x9a\x27\x7b\x43\x8b\x5b\x68\x79\x88\xe5\x78\xac\x5b\x12\x5c\x9c" /* 458 */ \
    "\x88\xe3\x70\x9d\x5b\x13\x78\x5f\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\xcd\x5d\x43\xaf\x5b\x88\xfb\x9b" /* 459 */ \
    "\x0e\x9a\x27\x7b\xcc\x6a\x42\xd7\x5a\xcc\x65\x13\x78\x5f\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\x88\xe5" /* 460 */ \
    "\x7b\xcc\x6a\x42\xd7\x5a\xcc\x65\x13\x78\x5f\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\x88\xe5\x78\xac\x5b" /* 461 */ \
    "\xcc\x8a\x68\x79\x0e\x9a\x19\x8c\x5c\x88\xe5\x77\x13\x8c\x5c\x8d\x2c\x27\x7b\x12\x5a\x9c\x19\x8c" /* 462 */ \
    "\x80\x8a\x7e\xa0\x3c\x54\x0e\x9a\x13\x9d\x5e\x60\x79\x14\x5d\x5a\x27\x7b\x79\x61\x1d\x0e\xa2\x15" /* 463 */ \
    "\x14\xc3\x5f\x27\x7b\x0a\x5c\x42\xf7\x59\x87\x61\x5a\xe5\x24\xe5\x2a\x12\x5a\x9c\x27\x7b\x0e\x99" /* 464 */ \
    "\xf8\x5a\x27\x7b\xed\x13\x6b\x5d\x0e\x9a\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x59\x60\x66\x5e\xdd" /* 465 */ \
    "\x14\x23\x63\x45\x60\x13\x77\x5a\x14\x61\x64\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e" /* 466 */ \
    "\xdd\x98\x52\x5a\x5a\xcf\x5d\x13\x1a\x5a\x0e\x9a\x14\x1f\x62\x27\x7b\xfb\x50\x5a\x96\x5c\xce\x6e" /* 467 */ \
    "\x14\x8d\x61\x27\x7b\x1d\x80\xe5\x9f\x69\xda\x56\xbe\x1d\xe7\xf0\x48\x60\x78\x68\x79\x0e\x96\x13" /* 468 */ \
    "\x87\x5d\x5a\x88\xe3\xe0\x33\x5b\x0e\x9a\xe7\xf0\x5e\x5b\x13\x3b\x5a\xea\x27\x7b\x12\x5a\x9c\x42" /* 469 */ \
    "\x33\x59\x0e\x9a\xe7\xf0\x32\x5b\x13\x5e\x5a\x27\x7b\x42\x68\x5a\x0e\x74\x14\xda\x5a\x27\x7b\xb2" /* 470 */ \
    "\x13\x84\x5b\xe7\xf0\x5f\x5b\x27\x7b\x42\x76\x5a\x12\x5a\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\x5e" /* 471 */ \
    "\x87\x5d\x5a\xe3\xe0\x0f\x5b\x0e\x9a\x13\x66\x5b\xe7\xf0\x5f\x5b\x27\x7b\x12\x5a\x9c\x85\x23\xf3" /* 472 */ \
    "\xce\x5f\x96\x3c\x53\xcf\x5b\x52\x61\xb9\xb3\xb2\x1d\xf6\x88\x59\x78\x9a\x5b\x1d\x12\x5d\x5d\x29" /* 473 */ \
    "\x01\x5b\x14\x05\x5c\xf6\x88\x59\x78\xf7\x5c\x8d\x1a\x80\xe3\x9f\x6f\x0e\x9a\x13\x5d\x5a\x83\x68" /* 474 */ \
    "\x6f\x0e\x9a\x13\x5d\x5a\x83\x68\xfc\x5c\x14\xfb\x5c\xf6\x88\x59\x78\xf7\x5c\xe5\x70\x03\x5c\xe5" /* 475 */ \
    "\xb3\xb2\x0e\x9a\x13\x6d\x5d\x14\x5a\x5b\xf6\x88\x59\x78\x73\x5b\xcc\x77\x12\x5a\x9c\x8d\x23\x8d" /* 476 */ \
    "\xcc\x68\x14\x77\x5b\x13\x7a\x5a\x0e\x9a\xf6\x88\x59\x78\x73\x5b\x88\xe5\x68\x9f\x5b\x88\xe5\x70" /* 477 */ \
    "\xc0\x29\xb4\x79\x45\x50\x14\xda\x5a\x27\xc0\x1d\x0e\x9a\x27\x7b\x1d\x42\xc5\x5b\x14\x5a\x60\x13" /* 478 */ \
    "\x14\x5a\x5a\x27\x7b\x79\x12\x5b\xb1\x88\xe5\x68\x1f\x5b\x88\xe5\x70\x21\x5b\x27\x7b\xcc\x7f\x0e" /* 479 */ \
    "\x13\x52\x61\x5c\x68\x6c\x61\x0e\x9a\x27\x7b\x42\x5b\x5b\xb2\x87\x5d\x5a\xfd\x4a\x5f\x14\x49\x5f" /* 480 */ \
    "\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x27\x7a\xc7\xbb\xc5\xc3\xc8\xc1\x7a\xb0\xc3\xcc\xaf\x9d\xce" /* 481 */ \
    "\x65\x18\x51\x5f\x13\x32\x5e\x14\x5d\x5b\x42\xef\x5b\x0e\x9a\x27\x7b\x61\xb9\x0e\x9a\x13\x76\x5a" /* 482 */ \
    "\x0e\x9a\x27\x7b\x1d\x0e\x9d\x27\x7b\x1d\x0e\xb0\x27\x7b\x1d\xf6\x97\x05\xbd\xcf\x5e\x8d\x50\xf7" /* 483 */ \
    "\x13\xcd\x60\xea\xe7\x18\x55\x61\xe7\x10\x62\x5b\x42\xc0\x5a\x0e\x9a\x27\x7b\xe9\xe0\x55\x5b\x12" /* 484 */ \
    "\xd9\x5f\x27\x7b\x8c\x1a\x42\x83\x5a\xe7\xf0\x39\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x77\x12" /* 485 */ \
    "\x13\x76\x5a\x14\xfb\x5c\x0e\x9a\x27\x7b\x43\x7e\x59\xb5\x9c\x9f\x9b\xb0\xa3\xad\xb7\x7a\xbc\xd3" /* 486 */ \
    "\xeb\x5c\x8d\x2c\x0e\x9a\x27\x7b\x42\x7d\x58\x13\x5a\x5c\x51\x4b\xdd\x54\x5a\xce\x5b\x9a\xfd\xef" /* 487 */ \
    "\x61\xb4\xb3\xb5\xb2\x45\x5b\xea\x88\x59\x88\x16\x5f\xf6\x88\x59\x78\x16\x5f\x1d\x88\xe5\x78\x46" /* 488 */ \
    "\x9a\x13\x72\x5a\x14\xd0\x5b\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b\x79\x61\xb9\xb8" /* 489 */ \
    "\x9c\x27\x7b\x13\x74\x5a\x0e\x9a\x14\x7d\x5e\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 490 */ \
    "\x98\x59\x0e\x9a\x14\x49\x5d\x13\x74\x5a\x27\x7b\x42\x89\x59\xe4\x70\x62\x5a\xfb\x4d\x5b\xe0\x80" /* 491 */ \
    "\xf3\x27\x7b\x13\x74\x5a\x14\x14\x5b\x0e\x9a\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 492 */ \
    "\xe3\x78\xa2\x5b\x98\xe6\x60\xa4\x5b\x12\x7b\x7f\x14\xb3\x5b\x27\x7b\x61\x79\x19\x5a\x58\x18\xa6" /* 493 */ \
    "\xba\x8f\x27\x7b\xdb\x55\x8e\x6c\xce\x5d\x43\x23\x5d\x43\x64\x5d\xaa\xad\xab\xac\x78\x60\xb1" /* 494 */ \
    "\xa2\xe8\x1a\x0e\xa3\x27\x7b\xcc\x64\x12\x5b\xb2\x15\x5a\x5a\x27\x7b\xcd\x5f\xea\x68\x42\xdd\x75" /* 495 */ \
    "\xce\x7c\x8b\x23\xe8\x33\x12\x5a\x9c\x27\xd2\x14\x46\x5b\x13\x54\x5b\x0e\x9a\x27\xd2\xe5\x68\xd9" /* 496 */ \
    "\x4b\x27\x7b\x97\x4c\x4c\xcf\x68\xdb\x20\x16\x5b\x19\x5a\x5b\xff\xff\x12\x5a\x5b\xaa\x1d\xe6\xf6" /* 497 */ \
    "\x14\xda\x5a\x27\x6d\x45\x5c\xea\xb0\x0e\x8a\x27\x7b\x96\x5d\x45\x5b\xea\x88\x20\x60\xbc\x5c\x59" /* 498 */ \
    "\x98\x27\x7b\x1d\x18\x62\x5b\x0c\x5a\x0e\xa1\x27\x7b\x1d\x68\x79\x14\xa3\x5b\x12\x5c\x97\x27\x7b" /* 499 */ \
    "\x12\x0e\xa5\x27\x7b\x97\x76\x5a\xce\x99\xe6\x32\xa2\xe8\x32\x15\x5d\x5a\xdd\x89\x9a\xe5\x61\x13" /* 500 */ \
    "\x5f\x5f\xa1\x3c\x54\x13\xa6\x5e\x14\x5a\x5a\x42\x92\x5a\x19\x45\x5b\x13\xfa\x5a\xf6\xda\x87" /* 501 */ \
    "\xfd\x0d\x5a\x5b\x33\xe8\x33\x8d\x35\xad\x17\xaa\x5a\xe3\x38\xe5\x5e\x96\x7a\xce\x7d\xe5\x2a\x0a" /* 502 */ \
    "\x48\x5d\x19\x5a\x5b\xb1\x0e\xf3\x27\x7b\xda\x56\xc0\xcf\x6e\xdb\x20\x2f\x5c\x13\x5f\x5a\x4d\xfe" /* 503 */ \
    "\x0e\x96\x8d\x23\x14\xf8\x5a\x27\x7b\x11\x9a\xed\x14\x5a\x5b\x13\xed\x5e\x27\x7b\x1d\x0e" /* 504 */ \
    "\x9d\xe7\xf0\xde\x5d\x27\x7b\x1d\xb5\xb7\x0e\x9a\xe7\xf0\x5d\x5b\x13\x24\x5b\x27\x7b\xad\xaf\x0a" /* 505 */ \
    "\x7d\x07\x97\x88\x9e\xcf\x77\x07\x97\x9c\xa0\xcf\x71\x12\x5c\x97\x42\x71\x5a\xe5\x32\x0e\x9a\x13" /* 506 */ \
    "\xfd\x8a\x5d\x0e\x9a\x13\x5d\x5a\x14\x89\x5d\x27\x7b\x12\x5b\xb1\xe5\x68\x6e\x5d\xda\x23\x79\xe5" /* 507 */ \
    "\x6a\xcc\x5d\x45\x65\xea\x43\x70\x5b\x9b\xbd\xbf\x8b\x88\x8a\x3b\x0e\x74\x14\x09\x59\x27\x7b\x20" /* 508 */ \
    "\xee\xa5\x74\x1b\x14\xcb\x68\xdf\x37\xdb\x3c\x60\xca\x0a\x97\x27\x7b\x43\xbf\x5c\xe4\x47\x6b\xda" /* 509 */ \
    "\x68\xb2\x5b\x42\xb8\x59\x0e\x9a\x14\xb0\x5b\x13\x72\x5a\xea\x27\x7b\xb4\xb3\x12\x5b\xb1\x27\x7b" /* 510 */ \
    "\x87\x5d\x5a\x20\x60\x08\x5c\x43\xfd\x09\x5c\x0e\x9a\x13\xfc\x5c\xf3\x27\x7b\x12\x5a\x9c\x85\x23" /* 511 */ \
    "\xe3\x70\xe7\x5c\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\xec\x5a\xe6\x60\xea" /* 512 */ \
    "\xe5\x68\x81\x5b\x0e\xa8\x27\x7b\xcc\x69\x42\xc5\x59\x42\xec\x59\x42\xf5\x59\x0e\xa9\x27\x7b\xcf" /* 513 */ \
    "\xeb\x59\x1d\x78\xad\xfa\xb2\x5b\x86\x9b\x13\x5b\x5a\xda\x56\x7f\xcf\x5e\x27\x7f\x45\x5c\x27\x80" /* 514 */ \
    "\x13\xc9\x5a\x8c\x1a\x4d\x04\xe7\xf0\xbd\x57\x0e\x9a\x13\x70\x5d\x27\x7b\xcc\x6d\xb4\xb3\xdd\x3b" /* 515 */ \
    "\x9a\x13\xde\x5a\xea\xaf\xb4\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xb8\xb0\xe5\x9e\x74" /* 516 */ \
    "\x0e\x59\x27\x6d\xcc\x72\xf6\x19\x5a\x5b\x88\xe5\x90\xbc\x5d\x5d" /* 517 */ \
    "\x5b\x0e\xa8\x27\x7b\x3e\x9a\x02\x5b\xce\x76\x14\xf8\x5a\x0e\x96\x13\x7a\x5a\x27\x7b\xed\xcc\x69" /* 518 */ \
    "\x27\x7b\xe5\x32\x12\x5a\x9c\x8d\x23\xe5\x2b\x27\x7b\x0e\x9a\x13" /* 519 */ \
    "\xce\x5d\x43\xf8\x5a\x12\x1e\x67\x27\xba\x88\xe3\x78\xe2\x5b\x88\xe6\x60\xe4\x5b\xac" /* 520 */ \
    "\x9a\xe5\xf8\x82\x5c\xe7\xf0\x5a\x5b\x13\xa8\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e" /* 521 */ \
    "\xce\x7d\xda\x56\x9b\xce\x61\x43\x94\x5b\xb2\x61\x45\x53\x60\xaa\x8d\x1a\xe8\x1a\x80" /* 522 */ \
    "\xe7\xb0\x57\x0e\x9a\x27\x7b\xe9\x9f\x5c\xe9\x5f\x12\x5b\xb1\xb4\xb3\xda\x23\x79\x27" /* 523 */ \
    "\x56\x90\xe5\x87\xdb\x47\x5d\x5b\x88\xda\x98\xb5\x5b\x13\xce\xaf\x13\x8d\x5e\xe7\x18\xb5\x5b\x14" /* 524 */ \
    "\xef\x5c\x06\x2c\x22\x50\x2a\x04\x3c\x52\x14\x5d\x5b\x13\x4c\x60\x0e\x9a\x27\x7b\xcc\x2b\x18\x5e" /* 525 */ \
    "\xcc\x6a\x0e\x9a\x14\x08\x63\x13\x5c\x5a\xe5\x78\xa2\x64\x27\x7b\xcd\x5a\xf6\xe5\x31\xe8\x60\x02" /* 526 */ \
    "\x9c\x8d\x23\x8d\x2c\x27\x7b\x0a\x43\xfc\x75\x5e\xfb\x79\x5e\x87\x5d\x5a\xfd\x76\x5e\x0e\x9a\x14" /* 527 */ \
    "\x78\x5f\x5a\x0f\xce\x5d\x43\x3d\x5a\x12\x7e\x8f\x27\x7b\xac\x68\x79\x14\x02\x5a\x12\x7e" /* 528 */ \
    "\x27\x7b\x13\x78\x58\xcc\x82\xe5\x2b\x12\x5c\x97\x27\x7b" /* 529 */ \
    "\x7f\x14\x5e\x5d\x0e\x9a\x88\xe5\x68\x65\x5b\x27\x7b\xcc\x71\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 530 */ \
    "\xd9\x8f\x27\x7b\xe6\x32\xe8\x1a\xdd\x55\x59\xcf\x5d\x43\xea\x5a\x14\x59\x59\x12\xd9\x7f\x27" /* 531 */ \
    "\x7f\x27\x7b\x12\x7b\x8f\x27\x7b\xe3\x78\x3e\x5f\xe6\x60\x40" /* 532 */ \
    "\x2a\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x21\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14" /* 533 */ \
    "\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5e\x5a\xe7\xf0\x93\x5c\x27\x7b\x12" /* 534 */ \
    "\xd5\x60\x88\xe5\xf6\xb8\x61\x0e\x9a\x27\x7b\x42\x09\x55\x88\xe9\xde\xd0\x61\x88\xe9\xde\xc7" /* 535 */ \
    "\xe3\xe0\x90\x5b\x0e\x9a\xe5\xb8\x5c\xe7\xf0\x8f\x5b\x13\x5d\x5a\x27\x7b\x0e\x9c\xe5\xb8\x5c\x13" /* 536 */ \
    "\x26\xaf\xb3\x2d\x29\xea\x13\x4f\x08\x0e\x9f\x27\x7b\x57\x9a\x14\x35\x05\x52\x85\x42\xf2\x80\x21" /* 537 */ \
    "\xb7\xdb\x47\x5d\x5b\x20\xe0\x34\x5c\x5a\x0e\x50\x27\x7b\x97\x8c\xb1\xce\xb0\x68\xb2\xa2\xe8\x1a" /* 538 */ \
    "\xc1\x5a\x52\x12\x07\x38\x27\x7b\xcc\xa5\x42\xce\x5c\x68\x61\x8c\x1a\x13\x76\x5a\x19\x00\x5c" /* 539 */ \
    "\xa4\xdd\x60\xca\x5b\x83\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x0e\x9a\x13\x7a\x5a\x14\xc0\x5b\x27\x7b" /* 540 */ \
    "\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5f\x5a\xe5\x2f\xdb\x1c\x4b\x5a\x27\x7b\xcc\x75\x12\x5c\x9c" /* 541 */ \
    "\x42\x5a\x5a\xb8\xe5\x30\xdb\x20\x84\x5b\x19\x5a\x5b\xff\xfe\xdb" /* 542 */ \
    "\xe8\x35\x59\x11\xea\x5a\x59\x11\xec\x5a\x21\xe1\xea\x5a\xcc\x5c\xe6\xe9\xec\x5a" /* 543 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x79\x5a\x13\x8f\x5d\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 544 */ \
    "\x82\x5e\x80\x88\xa0\xda\x21\x5a\x43\x5f\x5a\xa0\xb2\x6e\x64\x0a\xa5\xf6\x52\x80\xf7\x69\xdf\x3e\x59" /* 545 */ \
    "\xce\x66\xda\xd6\x58\x95\xce\x60\x04\x42\x5d\x5a\x68\x79\x1d\xb0\xab\x78\x60\x68\x79" /* 546 */ \
    "\xb5\x0e\x63\xda\x1e\x91\x13\xd1\x61\xe7\xf0\x65\x5b\x27\x7b\x42\x5f\x5a\x43\x78\x53" /* 547 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x71\x5a\x13\x04\x5c\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 548 */ \
    "\xb8\x78\x60\xaa\xab\x68\xb0\xdd\x20\x7e\x19\x96\x5a\xe6\x22\x9a\xe8\x1a\xaa\xb1\x13\x65\x5d\x5d" /* 549 */ \
    "\xbd\x78\xcc\xbf\xc1\x78\xc6\x78\xbc\x78\xcd\x78\xaa\x78\xd3\x78\xc8\x78\xd4\x78\x7a\x78\xa8\xbb" /* 550 */ \
    "\x7e\x80\xe2\x7f\x4d\xfe\x60\x79\x8d\x2c\x12\x63\x7f\x27\x7b\x1d\xaa\x78\x8d\x1a\xe8\x32\x50" /* 551 */ \
    "\x1a\x28\x43\xb7\x6f\x43\x47\xca\x5e\x5a\x5a\x5a\xfa\x61\x6a\x5a\x5a\x5a\xa7\xb4\xea\x5b\x61\x5a" /* 552 */ \
    "\x97\x0a\x58\xd1\x70\x0e\x9a\x13\x5d\x5b\x27\x7b\x8d\x23\x12\x5a\x9c\x27\x7b\x0c\xb2\x0b\x5e\x0e" /* 553 */ \
    "\x5b\x0e\x9a\xf6\x88\x59\x78\x5d\x5b\xcd\x5d\x45\x73\xea\x14\x5a\x5b\x13\x3b\x5d\x88\xe5\x78\x72" /* 554 */ \
    "\xf6\x68\x12\x5d\x8f\x27\x7b\xe3\x78\xe0\x5b\xe6\x60\xe2\x5b\x58\x22\x58\x22\x27\x7b\xe3\x78\xe4" /* 555 */ \
    "\xd6\x54\xe5\x40\xe8\x2a\x55\x19\x6d\x5e\xdd\x87\x5c\x27\x6c\x0d\x60\xe0\x33\x2d\x3a\xe8\x1a\x21" /* 556 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x6b\x5a\x13\x43\x5b\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 557 */ \
    "\x18\x64\x8a\x84\x88\xbd\xc9\xc7\x5a\x0e\x86\x27\x7b\xe2\x70\x5e\x5b\xe6\x22\xe8\x1a\xe5\x32\xe8" /* 558 */ \
    "\xe5\x46\xe5\xc8\x5a\x56\x12\xb2\x9e\x27\x7b\xcc\x69\x80\xe8\xb9\x68\x18\x65\x5a\x45\xa0\xf6\xba" /* 559 */ \
    "\x80\xfd\x60\x5a\xe8\x1a\x18\x98\x5a\x19\x98\x5a\x13\x93\x5a\xea\x4d\xfe\xf6\xb2\x67\x5a\x5b\xaa" /* 560 */ \
    "\xcf\x5f\x12\x5b\xa6\x27\x7b\xe3\x70\x91\x5b\xe3\x68\x93\x5b\x14\x95\x5b\x8d\x23\x0e\x96\x27\x7b" /* 561 */ \
    "\x91\x62\x5b\x5a\x5a\x5a\xe0\x1e\x27\x7b\x1d\x18\x8a\x5a\xe5\x58\x13\x79\x5f\x07\xea\x8f\x6f\x5d" /* 562 */ \
    "\xf6\x03\x5a\x88\xe3\xe6\x05\x5a\x88\xe3\xee\x07\x5a\x78\xe6\x22\xe8\x32\x59\xce\x6e\x59\xce\x70" /* 563 */ \
    "\x60\x56\x78\x8d\x1a\xe8\x32\x1e\x78\xde\x5a\x79\x80\xdb\xd9\x58\xbb\xc7\xce\x5d\x42\x31\x5b\x88" /* 564 */ \
    "\xfb\x2b\x83\x88\xfd\xbf\x5a\x0e\x89\x27\x7b\x88\xe6\x60\x5c\x94\x88\xe3\x78\x5e\x94\x78\x61\x42" /* 565 */ \
    "\xb7\xdb\x47\x5d\x5a\x68\x79\x60\x0e\x06\x27\x7b\x96\x8a\xcf\x65\x88\x95\xf8\x29\x5b" /* 566 */ \
    "\x56\x4d\xfe\x0e\xa8\x13\x7a\x5a\x14\x9d\x5b\x5d\x2f\x27\x7b\xcd" /* 567 */ \
    "\x5b\xe4\x61\xe2\x5f\xe5\xa1\x5b\xe3\x9f\x5b\x59\x41\x1d\x42" /* 568 */ \
    "\x37\x27\x7b\xda\x56\x26\xcf\x61\x96\x1a\xcc\x5d\x43\x28\x5a\x12\x63\x8f\x27\x7b\x88\xe3" /* 569 */ \
    "\x60\x88\xda\x98\x98\x5a\x78\xcf\x5d\x43\x72\x5b\xb1\x15\x4d\x5a\xe5\x25\x19\x82\x5a\x88\xe4\x70" /* 570 */ \
    "\x7f\x27\x7b\x68\x79\x68\x61\x0e\x71\xeb\x0e\xb1\x84\x3f\xb4\xb3\xb5\x27\x5a\x0e\x99\x18" /* 571 */ \
    "\x7b\xcc\xba\x14\xd7\x5c\x12\x5c\x97\x27\x7b\xfd\x6e\x5b" /* 572 */ \
    "\xdb\x55\xa5\xa9\xcf\x5d\x43\x86\x5b\x0e\xac\x27\x7b\x80\xe5\xa1\x58\x8d\x2c\xe8\x32\xda\x98\x5a" /* 573 */ \
    "\x9d\x14\x1b\x5e\x27\x7b\x1d\x88\x50\x60\x81\x5e\x5b\xea\xce\x61\xe8\x2a\xad\x78\x78\x45\x5f\xaa" /* 574 */ \
    "\x0e\x4b\x27\x7b\xdb\x55\x03\x07\xce\xad\xe6\x32\xa2\xe8\x1a\x80\xdd\x88\x5d\x5a\x8a\xdd\x88\x5c" /* 575 */ \
    "\xf3\x27\x7b\xcc\x76\x95\x1b\xcc\x72\xdd\x53\x59\x52\xcf\x6c\xf1\x65\x1a\xce\x67\x0e\x9a\x51\x33" /* 576 */ \
    "\x73\x5a\x68\x79\x14\xb6\x5c\x12\x7b\x7f\x27\x7b\xe8\x60\x8b" /* 577 */ \
    "\x43\x88\xfd\x5f\x5b\x42\x79\x5b\xe7\x70\x5e\x5b\x13\x5d\x5a\x0e\x9a\x27\x7b\xcc\x75\x8d\x2c\x88" /* 578 */ \
    "\xdb\x1d\xad\x5d\xe5\x4d\x68\x79\x27\x7f\xcc\x6a\xf7\x0a\x5c\xe5\x38\x13\x5b\x5a\x8d\x2c\x20\x9e" /* 579 */ \
    "\x39\x09\x0e\x8a\x27\x7b\xdb\x59\x1d\x1d\xcf\x76\xe6\x25\x88\xfb\x74\x5d\x85\x32\x88\xe3\x78\x74" /* 580 */ \
    "\x90\xe5\x76\xb4\x14\x5d\x5b\x85\x34\x45\x5e\xea\x52\xcd\x46\xe5\x45\xdd\x57\x5a\xce\x60\xea\xea" /* 581 */ \
    "\x13\x5d\x5a\x0e\x9a\x27\x7b\x88\xe5\x78\xfe\x5c\xad\x0a\x5c\x8d\x23\x8d\x2c\x0e\x9c\x27\x7b\x88" /* 582 */ \
    "\xe7\xb0\xe2\xea\x13\x99\x5a\x27\x7b\xcc\x74\xe7\xf0\x27\x5a\x12\x5c\x97\x27\x7b\xcc\x63" /* 583 */ \
    "\xf9\x5e\x6a\x27\x7b\xb5\x1d\x0e\x99\x42\x4c\x59\x1d\x0e\x9a\x42\x46\x59\x1d\x0e\x9d\xe5\x2d\xdb" /* 584 */ \
    "\xdb\x54\x61\xec\xce\x84\x12\x7b\x8f\x27\x7b\xe3\x78\x88\x5b\xe6\x60\x8a\x5b\x12\xc7\x7f\xe5\x2d" /* 585 */ \
    "\x0e\x9a\x27\x7b\xdb\x21\x5a\x5b\xe3\x98\xe4\x5b\x20\x60\xe8\x5b\x38\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 586 */ \
    "\x13\x63\x62\x42\x5e\x5a\x45\x72\xea\x5b\xab\xb0\xb1\x60\x78\x61\xe5\x4c\xe5\x54\x56\x06\x8c\x1e" /* 587 */ \
    "\xcc\x80\x8d\x2c\x8d\x23\x12\x5a\x9c\x42\xa2\x5a\xcc\x74\x13\x5d\x5a\x14\xe0\x5f\x0e\x9a\x42\x95" /* 588 */ \
    "\xa3\x42\xa8\x61\xea\xea\xf6\x88\xda\x98\x60\x5f\x5b\xce\x60\x88\x59\x78\x92\x5a\x29\xf7\x88\xe6" /* 589 */ \
    "\x1e\x60\xb2\xb5\xb3\xb4\xb8\xb9\xb7\x79\x61\x53\x24\x5c\x5a\xb7\xdb\x47\x8a\x5b\x0e\x89\x27\x7b" /* 590 */ \
    "\x20\x60\xa3\x5c\x12\x0e\x9a\x13\x79\x5c\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 591 */ \
    "\x0e\x9a\xe5\xf6\x8f\x5e\x13\x40\x5c\xe7\xee\x68\x5b\x27\x7b\x42\x30\x59\x42\x18" /* 592 */ \
    "\x42\x5a\x5a\xb5\xdb\x45\x64\x5b\xe7\x11\x85\x5b\x42\x5c\x5a\x45\x6d\x13\x72\x5b\xe5\x58\x14" /* 593 */ \
    "\x0e\x99\x13\x6f\x5b\xe7\xf0\x5d\x5b\x58\x1e\x27\x7b\x12\x5b\xb1\x98\xe5\xe8\x8b\x5c" /* 594 */ \
    "\xe0\xbb\x5e\xe7\xf0\x5c\x5d\x0e\x9a\x13\xc9\x5b\x27\x7b\x12\x5a\x9c\x85\x2c\x85\x23\x27\x7b\xe7" /* 595 */ \
    "\xdd\x88\x6d\x5e\x5c\x27\x6c\x0b\x60\x2d\x3a\xe8\x1a\x19" /* 596 */ \
    "\x95\x5c\xe5\xa6\x58\xdd\x3b\x5d\xdd\x1b\x5d\x13\x5b\x5a\xdd\x9e\x58\x5e\xab\x42\x0e\x5a\xb3\x96" /* 597 */ \
    "\x14\x88\x5a\x12\x5c\x97\x27\x7b\x0e\x9b\x27\x7b\xe5\xa6\x70\x5d" /* 598 */ \
    "\xe4\xf1\x71\x5b\x50\x2c\x0e\x5c\x27\x7b\x9d\xdd\x55\x72\xcc\x4a\x12\x5a\xa6\x27\x7b\x4f\x4c\x50" /* 599 */ \
    "\xe3\x9f\x6f\x0e\x9a\x13\x2d\x5e\x14\x5a\x5a\x27\x7b\x0e\x98\x27\x7b\xb2\x80\xe2\x9f\x5e\x45" /* 600 */ \
    "\x9d\x27\x7b\xcc\x73\x12\x5b\x97\x27\x7b\xcc\x6c\xe5\x32\x14\x70\x5c\x0e\x9a\x13\xa3\x5a\x27\x7b" /* 601 */ \
    "\x12\x9a\xa5\x27\x7b\x97\xd2\xb0\xcf\x6c\x12\x9b\xa5\x19\x5a\x5b" /* 602 */ \
    "\x01\xf4\x49\x7c\xd7\x27\x6e\x3c\xc1\x42\x0b\x84\xdc\x63\x2e\x06\xab\xf2\x74\x2d\xbb\x1c\x60\x58" /* 603 */ \
    "\x90\xe5\xb9\x5e\x88\xe3\xa1\x60\x88\xe6\xa1\x62\xe7\xb1\x64\x0e\x7f\x27\x7b\x12\x04\xaf\x27\x6d" /* 604 */ \
    "\x5b\xe4\x80\x5f\x5b\x45\x6b\x06\x8c\x1e\x04\x3c\x54\x0e\x73\x27\x7b\xe4\x4a\x0e\x68\x27" /* 605 */ \
    "\xaa\xac\x0e\x73\x27\x7b\xe4\x2a\x0e\x68\x27\x7b\x96\x5e\xcc" /* 606 */ \
    "\x98\x27\x7b\xcc\xff\x0e\x96\x13\x5a\x5a\x14\x5d\x5b\x27\x7b\xcc\xf3\xfd\x7f\x5b\x60\xe5\x78\x83" /* 607 */ \
    "\x12\x5b\xea\xe7\xee\x60\x5b\x0e\x9a\x27\x7b\xcc\x7c\xb2\x5f\xac\x5a\x20\x5f\x43\xe3\x9f\x5b" /* 608 */ \
    "\x8c\x1a\x42\x88\x5a\xb2\x87\x5d\x5a\xfd\xe8\x5a\x13\x5d\x5a\x14\xe7\x5a\x0e\x9a\x27\x7b\x0a\x5c" /* 609 */ \
    "\xea\x12\x5d\x5a\x27\x6a\x14\x7f\x5c\x0e\x63\x27\x7b\x3c\x58\x42\x5a\x5a\xb7\xdb\x47\x8c\x5b\x68" /* 610 */ \
    "\x5b\xb7\xaa\xad\xab\xac\xb0\xb1\x78\x60\x42\x5a\x5a\xb5\xdb\x45\x6f\x5a\x42\x90\x5b\x88\x21\xe1" /* 611 */ \
    "\x27\x7b\x0e\x9a\x13\x76\x5a\x68\x79\x14\xa6\x5c\x27\x7b\xad\xbb\xba\xb5\xc2\x5b\xb1\xb2\x88\xe5" /* 612 */ \
    "\x60\x12\x5a\x1a\xe8\x1a\x80\xfb\x4a\xd9\x61\x97\xf1\x73\xcf\x6e\x0e\x63\xe7\xee\x29\x5f\x27\x7b" /* 613 */ \
    "\x5b\xdb\x20\x22\x5d\x13\x5d\x5a\x4d\xff\xb8\x0e\x2a\x27\x7b\xda\x56\x2a\xcf\xb9\xe6\x22\xa2\xe8" /* 614 */ \
    "\xe1\x29\x27\x7b\x0e\x9a\xb4\xe1\x29\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd" /* 615 */ \
    "\x97\xca\x55\xd1\x83\x87\x5d\x5a\x88\xfd\x68\x5b\x0e\x9a\x13\x6a\x5d\xea\x14\x5a\x5b\x27\x7b\xcc" /* 616 */ \
    "\xdc\x5b\x8b\x61\x9d\x9d\x3c\x54\xb5\x1d\x42\x43\x59\x0e\x9a\xe7\xf0\x60\x5a\x13\xdb\x5b\x27\x7b" /* 617 */ \
    "\x74\x5a\xe5\xf8\x5a\x5a\x59\x3d\xe0\x5f\xe4\x6e\xa0\x64\x2c\xce\x60\x0e\x5c\x27\x7b\x45\x4d\x1d" /* 618 */ \
    "\xe1\x24\x29\x42\x1e\x59\xde\x1a\xd2\x8a\xaa\xad\x60\xed\xed\x0e\x89\x27\x7b\x80\xda\x99\x59\xed" /* 619 */ \
    "\x13\x00\x5b\x15\x7c\x5a\x88\xdb\x61\x5a\x5a\xdd\x1d\x5c\xdd\x43\x5b\xcf\x4d\x78\x60\xec\xec\xe1" /* 620 */ \
    "\x85\x1b\xe7\x10\x74\x5c\xe7\x18\xb6\x5b\xff\xfe\x20\x9e\x57\x43\xe3\x9e\x58\xab\x8d\x23\x42\x07" /* 621 */ \
    "\xab\x0e\x96\x14\xfc\x5b\x13\x7a\x5a\x27\x7b\xed\x78\x60\xad\x13\x8b\x5c\xdb\x43\x09\x5b\x18\x09" /* 622 */ \
    "\x14\x83\x5b\x27\x7b\x12\x5c\x9c\x8d\x23\xe5\x2b\x27\x7b\x13\x90\x62\x0e\x9a\x14\x5a\x5b\x27\x7b" /* 623 */ \
    "\xb8\xb0\xdd\x20\x6f\xea\x42\x5c\x5a\x45\x64\x13\x5a\x5b\xda\x8e\x7a\xa0\x3c\x54\x1d\xd8\xd0\xfb" /* 624 */ \
    "\x42\x96\x5b\x42\x97\x5b\xcd\x5d\x43\x44\x5a\x42\x80\x5b\x0e\x9a\x14\xa0\x5a\x13\x5d\x5a\x27\x7b" /* 625 */ \
    "\x56\xa7\xb4\xcf\x77\x79\x88\xe5\xde\x15\x56\x88\xe5\xf6\x13" /* 626 */ \
    "\x5c\x55\xdd\x45\x7f\xe8\x1d\xad\x13\x7d\x5b\x8d\x59\xb1\x18\xa2\x5b\x56\x4d\xff\x25\x0e\x63\x14" /* 627 */ \
    "\xa8\xaa\x42\x5a\x5a\xb7\xdb\x47\x62\x5b\xe7\x10\x76\x5b\xe3\x51\x13\xe5\x5b\x06\x5e\x5a\x04\x3c" /* 628 */ \
    "\x27\x6d\x29\x8c\x1a\x29\x0e\x9a\xe7\xf0\x5a\x5b\x88\xe5\xe8\x47\x5d\x88\xe5\xf8\x75\x5b\x27\x7b" /* 629 */ \
    "\xdb\x43\x42\x5e\x0e\x37\x27\x7b\x45\x9a\xea\x2d\x6e\xc1\x44\xd3\x44\xc4\x2f\x5a\x5b\xc2\x65\x5a" /* 630 */ \
    "\x14\x17\xe3\xe1\xe1\x8b\x5b\x63\xe5\x8d\x5d\x65\x1b\x33\x2b\x43\x1b\x25\x24\x27\x1b\x33\x2b\x43" /* 631 */ \
    "\x63\x1a\xd9\x5d\x43\x04\x5a\x19\xb2\x5b\x78\xb1\x19\x36\x5c\x68\xb1\x8b\x1a\xaa\xf4\xca\x60\xd5" /* 632 */ \
    "\x97\x14\x36\xce\xcb\xe6\x32\xa2\xe8\x32\xe5\x78\x5d\x5a\xdd\x45\xbf\x0e\xa4\x27\x7b\xcc\xb9\x12" /* 633 */ \
    "\xe3\xa9\x5b\xb5\xad\xdb\x45\x03\x5a\xe5\x79\x13\x5d\x5a\x0e\x9a\xb4\xac\xdb\x44\x0c\x5a\x27\x7b" /* 634 */ \
    "\xf2\x5c\x42\xef\x5c\x0e\x84\x27\x7b\xda\x58\x5b\xcf\x6a\xda\x54\x61\xcd\x65\x0e\x63\x14\x67\x5d" /* 635 */ \
    "\x3a\xe3\x61\xdd\x1d\x5c\x3c\x49\xb5\x1d\x42\x38\x59\x0e\x9a\x13\x59\x5a\xe7\xee\x5f\x5b\x27\x7b" /* 636 */ \
    "\x27\x7b\x64\x3e\xce\xb3\x78\xe6\x32\xa2\xe8\x32\xe4\x70\x5a\x5a\x20\x60\x5a\x5a\xa7\xe5\x78\x5d" /* 637 */ \
    "\x98\x35\x5a\xef\xce\x8c\x8d\x23\xe5\x2b\x12\x5c\x9c\x27\x7b\x97\xba\x44\xd1\x7e\x87\x5d\x5a\xfd" /* 638 */ \
    "\x43\x88\xfb\x7a\x5b\x87\x5d\x5a\xfd\x11\x5f\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xcc\x64\x0e\x9a" /* 639 */ \
    "\x47\x5d\x5b\x19\x5a\x5b\xb1\xe7\x10\xe4\x62\x13\x6a\x5a\x4c\xfe\x0e\x74\xe7\xf0\x04\x62\x27\x7b" /* 640 */ \
    "\x74\x27\x7b\xe5\x30\x8d\x23\x0e\xa8\x27\x7b\xcc\x5e\xdd\x21\x78\x52\x1d\xcb\xc4\xca\xd4\x42\x61" /* 641 */ \
    "\x13\x71\x5a\x4d\x04\x88\xe6\x78\xf8\xfe\x0e\x8a\x27\x7b\x96\x5f\xce\x5c\x45\xb1\x21\x60\xfd\x11" /* 642 */ \
    "\xe7\xee\x4e\x5a\x27\x7b\xe7\xee\x7a\x5c\x13\x4b\x5b\x0e\x9a\x27\x7b\x3e\x9a\xe4\x22\x8c\x47\x3e" /* 643 */ \
    "\x93\x60\xf6\x5b\xce\x8b\x5f\xf5\x5b\xfd\xf3\x5b\x12\x5a\x9c\x42\x94\x5a\x12\x5a\xb1\x27\x7b\xac" /* 644 */ \
    "\x45\x5d\x0b\x60\xe3\x78\x6d\x5e\x2d\x3d\xdd\x45\x6a\xe8\x1d\x13\x5a\x5b\xe5\x53\x4d\xff\x60\x42" /* 645 */ \
    "\x27\x7b\xdb\x53\x67\x4a\xce\xaf\xe6\x32\xa2\xe8\x32\x8d\x59\xe8\x21\xda\x97\xb4\xcf" /* 646 */ \
    "\x27\x7b\xe3\x78\x8b\x5d\xe6\x60\x8d\x5d\x14\x82\x5b\x0e\x7f\x27\x7b\x0e\x84\x27\x7b\xdb\x53\x24" /* 647 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x65\x12\x27\x45\x27\x7b\x97\x18\x36\xce\xa9\x60\xb2\xa2\xe8\x1a\x80\xda" /* 648 */ \
    "\x5c\x5a\x45\x7b\x98\xe4\xe0\xa0\x61\xe7\x10\x8f\x5b\x13\x69\x60\x8a\x5e\x2c\x1a\xa0\x3c\x53" /* 649 */ \
    "\xa7\x5a\xdb\x1d\x5a\x5c\x3c\x4e\xfb\x6d\x5e\x87\x61\x5a\xfd\x6d" /* 650 */ \
    "\x56\x0e\xa8\x14\x3d\x5b\x27\x7b\x14\xf8\x5a\xe5\x4c\x19\x4a\x5b\xb1\xb1\x13\x67\x5a\x4d\xfe\xb9" /* 651 */ \
    "\xe5\xd5\xd8\xfe\xff\xcf\x4c\x79\xb7\xb2\x88\x59\x90\xdd\x61\xaa\xad\x12\x7a\x6c\x27\x89\x80\xe4" /* 652 */ \
    "\x45\x61\xea\x0e\xa9\x27\x7b\xcc\xa0\x14\xf8\x5a\x12\x5c\x97\x27\x7b\xcc\x4a\xe5\x32\xe5\x68\xf4" /* 653 */ \
    "\x12\x9e\x9b\xa6\xb0\x27\x7b\xc0\x97\xa5\x9d\xa9\xac\xce\x2f\xe6\x32\xa2\xe8\x32\xc0\x8d\x59" /* 654 */ \
    "\x5b\x0e\x98\xf6\x88\x59\x78\xf2\x5b\x1d\x97\x5f\x59\xcf\x5e\x12\x59\x5f\x29\xda\x56\xa9\xcf\x7e" /* 655 */ \
    "\x5d\x4f\xe5\x58\x13\xe5\x5b\xe5\x37\x56\x07\x8d\xe1\xba\x5a\x05\x3c\x52\xb9\xb8\xb5\x61\x79\x1d" /* 656 */ \
    "\x5d\x4f\xe5\x58\x13\x0b\x5c\xe5\x37\x56\x07\x8d\xe1\x99\x5a\x05\x3c\x52\xb9\xb8\xb5\x61\x79\x1d" /* 657 */ \
    "\x7a\x5e\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\xb2\xe8\x32\xb4\x12\x5b\x9d\x13\x5b\x5a\x27" /* 658 */ \
    "\x9c\xe5\x24\x27\x8f\x0e\x9a\x0c\x87\x0b\x5d\xe3\x86\x27\x3f\x0e\x98\x27\x3f\x79\xbb\x44" /* 659 */ \
    "\xfa\xe8\x33\x78\x61\x0f\x54\x8d\x59\x14\x5c\x5a\x0e\x99\x27\x12\x05\xda\x97\xa7\xce\x74\x5d\x1c" /* 660 */ \
    "\x5f\xea\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x14\x3b\x5a\xe5\x68\x76\x5d\x50\x1b\x5b\xce\x5f" /* 661 */ \
    "\x27\x7b\x97\xfb\xe8\xce\x9e\x13\x86\x5b\xdd\x88\x5c\x5a\x6d\xe6\x35\xa5\xe8\x1d\x80" /* 662 */ \
    "\xb2\xe1\x5f\x05\x83\x98\x5d\x5e\x79\x07\xeb\x61\xb9\x4d\xfe\x1d\xba\x56\x78\x60\xda\x4e\xa5\xcf" /* 663 */ \
    "\xf8\xb2\x5c\xe3\x61\xb5\x0e\x9a\x13\xb8\x5b\xe7\xf0\x5f\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 664 */ \
    "\x27\x7b\x1d\x0a\x5c\x14\xf8\x5a\x42\x46\x59\xcc\x84\xed\x0a\x5a\x42\x45\x59\xab\xac\x0e\x9a\x13" /* 665 */ \
    "\x13\x5d\x5a\xb8\xb9\xb1\xb0\x14\x7a\x67\x5d\x30\x78\xe8\x39\x27\x7b\x79\x0e\x9c\x0a\x5c\x13\x5a" /* 666 */ \
    "\x0a\x5a\xe5\x34\x0f\x5b\x9d\x94\x61\xcf\x55\xa5\xa5\xdb\x81\xb9" /* 667 */ \
    "\xe7\x10\xa3\x5b\x13\x6c\x5b\x8b\x5e\xdd\x20\x5c\x3c\x53\x1d\x0e\x84\x27\x7b\xda\x54\x79\xcf\x6d" /* 668 */ \
    "\x61\x15\xb6\x5a\x0e\xa4\x27\x7b\xe8\x60\x86\x5a\x8d\x1a\xe3\x1b\xa3\xe5\x52\x4c\x08\x08\xcf\x55" /* 669 */ \
    "\x0e\x9a\x0b\xed\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x2d\x1d" /* 670 */ \
    "\x5b\x0e\x9a\x13\xa3\x5f\xe7\xf0\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a" /* 671 */ \
    "\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x61\x5a\x14\x5a\x5b\x27\x7b\x12\x5c" /* 672 */ \
    "\x56\x4e\x44\x6d\x11\x45\x50\x08\x2e\x33\x32\x57\x36\x3b\x09\x65\x7d\x35\x50\xb7\x07\xae\x58\x43" /* 673 */ \
    "\xf2\x10\x5b\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\x10\x5b\x0b\x5e\x27\x7b\x0e\x98" /* 674 */ \
    "\x27\x7b\x97\xbb\xce\xcf\x60\xdb\x1e\x40\x5b\x45\x9f\x0e\xac\x27\x7b\x60\x79\x1e\xd9\x6c\x60\x80" /* 675 */ \
    "\xfb\x59\x5b\xfd\x86\x5a\x0e\x9a\xe5\x78\x43\x5b\x13\x80\x5c\x14\x5a\x5a\x27\x7b\xcd\x5d\x45\x87" /* 676 */ \
    "\x27\x7b\xda\x56\x48\xce\x60\xdd\x48\x60\x42\x62\x5a\x19\x5a\x5b\xb1\x1d\x0a\x5d\x29\x60" /* 677 */ \
    "\xfa\xce\xb2\x12\x7b\x8f\x27\x7b\xe3\xf8\xbc\x5c\xe6\xe0\xbe\x5c\xe6\x32\xa2\xe8\x1a\x80\xda\x98" /* 678 */ \
    "\xfa\xce\xb4\x12\x7b\x8f\x27\x7b\xe3\xf8\xfc\x5c\xe6\xe0\xfe\x5c\xe6\x32\xa2\xe8\x1a\x80\xda\x98" /* 679 */ \
    "\x2d\x6f\x8d\xcf\xcc\x53\x2e\x59\xe4\x1e\x0e\x65\x15\x67\x2a\x27\x7b\x65\x35\xce\xc0\x78\xe6\x32" /* 680 */ \
    "\x5b\x4d\xfe\x18\x3c\x53\x42\xb5\x59\x0e\x9a\x14\x18\x53\x13\x65\x5b\x27\x7b\x12\x5a\x9c\x42\x76" /* 681 */ \
    "\xbb\xc8\x9e\xc3\xcd\xc5\x7e\xea\x45\x00\x02\x03\x7a\x04\x05\x08\x3d\x07\x86\x7a\x01\xfa\x04\xfa" /* 682 */ \
    "\x88\xfd\xfe\x5d\x0e\x9a\x13\x00\x5c\xea\x14\x5d\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 683 */ \
    "\x0e\xa4\x27\x7b\xe6\x1a\xa2\xe8\x32\x21\x60\x5b\x5a\x62\x5a\x12\x7b\x8f\x27\x7b\x68\x79\xe3\x78" /* 684 */ \
    "\xe1\x2b\xab\x06\x8c\x1e\x04\x3c\x54\xb3\x5d\x24\xb4\x0e\x9a\x27\x7b\xcc\x6d\x12\x5a\x9c\xf3\x8d" /* 685 */ \
    "\x27\x7b\x88\xfd\x13\x5b\x0e\x9a\x13\x37\x5b\x8d\x2c\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b" /* 686 */ \
    "\x97\x27\x7b\xed\x0e\x9a\x14\x5a\x5b\x13\xf6\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x34" /* 687 */ \
    "\x78\x6f\xfe\xa4\x6a\x82\x04\x46\xe4\xaf\xc1\xce\xde\x4e\x97\xaf\xf3\xe1\x6d\x9f\x04\xfc\xa5\x38" /* 688 */ \
    "\xe5\xa1\x58\x88\x95\x60\x5d\x5b\xcf\x5d\x45\x85\xea\x60\x78\x0e\xbc\x27\x7b\x88\xe3\x78\x08\x5c" /* 689 */ \
    "\x0e\x9a\xe5\x30\x13\x76\x5a\x27\x7b\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x78\x61\x18\xde\x5d\x19\x5f" /* 690 */ \
    "\xaa\xad\xab\xac\x78\x60\xb0\xb1\x68\x79\x12\x24\x24\x27\x7b\xdb\x55\x44\x69\xce\xb8" /* 691 */ \
    "\x8a\x27\x7b\x96\x5d\xcc\x45\xfb\xd0\x5e\x97\x69\x5a\xcc\x65\x0e\x86\x27\x7b\x64\x50\xcf\x5d\x43" /* 692 */ \
    "\xce\x6c\x0e\xab\x27\x7b\xe8\x35\xda\x98\x5c\x5a\x1a\xcf\x5f\xdd\x60\x5c\x5a\x9a\xb5\xb2\x79\x29" /* 693 */ \
    "\x13\x5e\x5a\x56\x4d\xfe\xb8\x12\x05\x05\x27\x7b\x97\x09\x54\xcf" /* 694 */ \
    "\x32\x0e\x9a\x8d\x2c\x13\x30\x5b\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x0e\x9a\x14\x1c" /* 695 */ \
    "\x32\x0e\x9a\x8d\x2c\x13\x16\x5c\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x0e\x9a\x14\x01" /* 696 */ \
    "\x86\x15\x0a\x0a\x13\x18\x14\x27\x7b\xdb\x55\x18\x14\xcf\xa5\xdb\x53\x0a\x0a\xcf\x9f\x88\xdd" /* 697 */ \
    "\x14\x72\x5b\x0e\x7f\x27\x7b\x0c\xf3\x27\x81\xda\x56\xa5\xcf\xa0\xb0\xad\xab\xb1\x60\xaa\x78\xac" /* 698 */ \
    "\xdd\x48\x5d\xf6\xaa\xad\xab\xac\xb1\x78\x60\x0e\x84\x27\x7b\xda\x54\x66\xcf\x7f\x78\x68\x79\x15" /* 699 */ \
    "\xa4\x14\x72\x5a\x80\x83\x70\x5c\x5a\x85\x34\x27\x7b\x0e\xa2\xe5\x34\xa5\x27\x7b\xa2\xe8\x1a\x9a" /* 700 */ \
    "\x0e\xa8\x13\x61\x5a\xe5\x30\xdd\x1c\x71\x27\x7b\xcd\x5d\x43\xbb\x5b\x50\x60\xef\x5a\x5e\xcf\xd8" /* 701 */ \
    "\xf6\x88\x59\x78\x54\x5c\x88\x59\x90\xb5\x5d\x1d\x1f\x64\x0a\x5d\x29\x13\x57\x5d\x2b\x43\xdd\x43" /* 702 */ \
    "\x7c\x27\x6d\xcc\x5d\x43\xcb\x5c\x20\x60\x79\x62\x5a\x68\x79\x12\x5a\x97\x14\x7e\x62" /* 703 */ \
    "\xfd\x90\x5e\xfb\x98\x5e\xfd\x92\x5e\x52\x12\x5a\x7c\x27\x6d\xcc\x5d\x43\xcb\x5c\x20\x60\x79\x62" /* 704 */ \
    "\x7b\x7f\x27\x7b\xe6\x22\xe8\x32\xe8\x1a\xb2\x15\x5a\x5b\xad\x1d" /* 705 */ \
    "\x5b\xe5\x79\x18\x79\x5b\x5d\x4d\x19\x5a\x5b\x13\x61\x5a\x4c\xfe\x42\x5d\x5a\x61\x79\x1d" /* 706 */ \
    "\x58\x56\x07\x8d\x60\x5c\x5b\x05\x3c\x52\xb3\x1d\x14\x5a\x5b\xe5\x78\x72\x5d\x13\xd3\x5b\x42\x39" /* 707 */ \
    "\x14\x5a\x5b\xb3\x5d\x2b\xab\x13\x87\x5c\x27\x7b\x19\x5b\x5d\xb3\x5d\x53\xab\x13\x80\x5a" /* 708 */ \
    "\x45\x33\x0e\x84\x27\x7b\x96\x5b\xce\x6b\x45\x77\xea\x61\x79" /* 709 */ \
    "\x85\x24\xe7\xf0\x5f\x5b\x27\x7b\xcc\x9a\x12\x5b\xb1\xe5\xe8\xa1\x5b\xda\x18\xa3\x5b\x59\xce\x5d" /* 710 */ \
    "\x32\x18\xde\x5a\x19\x68\x5a\xff\xff\x54\x21\x9e\x56\x84\x5a\xe6\x9e\x58\x55\x18\x7a\x5a\x19" /* 711 */ \
    "\x7b\x96\x5c\xcc\x79\x78\x8d\x1a\xe8\x32\xfb\x6d\x5e\x79\x0b\x60\x2d\x3a\xe8\x1a\x68\x79\x18\xb0" /* 712 */ \
    "\xb0\x56\xdd\x20\xe2\x19\x5a\x5b\x13\x5d\x5a\x4d\xfe\xb8\x0e\x74\xe7\xee\x53\x5a\xe5\x1e\x87\xda" /* 713 */ \
    "\x32\xe8\x1a\x12\x5b\x60\x0f\x5a\x10\x5a\x27\x6d" /* 714 */ \
    "\xc2\x5c\x27\x7b\xe7\xf0\x7c\x5c\x42\x8b\x5a\x0e\x74\x14\xda\x5a\x61\x79\x27\x7b\xe6\x1a\x5f\x6a" /* 715 */ \
    "\x98\xe3\xe0\x1a\x63\x84\x1a\x42\xae\x5a\x0e\x9a\x13\x5f\x5a\xe7\xf0\x19\x63\x27\x7b\x0a\x5c\x42" /* 716 */ \
    "\x9d\x0a\x5b\x14\x5a\x5d\x42\xb8\x59\x1d\x0e\xb1\x88\xe5\x78\x4c\x5c\x42\xad\x59\x1d\x0e\x9a\x88" /* 717 */ \
    "\x14\xdf\x5b\x0e\xa8\x27\x7b\xcc\x9f\x12\x5a\x9d\x14\xf8\x5a\x27\x7b\xab\x12\x5b\x9d" /* 718 */ \
    "\x18\x53\x60\xdb\x48\x5d\x5b\x5d\x4d\xe6\x1a\xe3\x5e\x68\x61\xad\x12\x5a\x89\x27\x7b\xe5\x25\xb5" /* 719 */ \
    "\x50\x19\x5a\x5c\x13\x5a\x5b\x4d\xfe\x68\xb2\x5b\x60\x7c\x5a\x0e\x67\x27\x7b\xb2\x8d\x2c\x88\x59" /* 720 */ \
    "\x27\x7b\xcc\x6a\x42\xd7\x5a\xcc\x65\x13\xc1\x5e\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\x88\xe5\x78\xae" /* 721 */ \
    "\x79\xe5\x2d\x4c\x1b\x0e\x9a\x27\x7b\x12\x71\x59\x14\x92\x5a\x13\x90\x9b\x4e\x79\x20\x60\x5e\x5a" /* 722 */ \
    "\x27\x7b\xe5\x2f\xdb\x1c\xae\x5c\x13\x61\x5a\x0e\x99\x27\x7b\x56" /* 723 */ \
    "\xb8\xdb\x48\x9d\x60\xe5\x58\xb1\xaa\x78\x60\x68\x61\x68\x79\x10\xb2\x13\x9a\x60\x06" /* 724 */ \
    "\x5e\x5a\x0e\xa4\x27\x7b\xfb\x86\x5a\xe3\xe0\x74\x5a\xe5\xf8\x5a\x5a\x59\x3d\xf5\x5e\x21\xe0\x6a" /* 725 */ \
    "\x80\x21\x60\x5b\x5a\x62\x5a\x9a\xe8\x1a\x68\x79\x56\x8d\x50\x8d\x59\x13\xb1\x9e\x4d\xfe\x12\x7b" /* 726 */ \
    "\xe0\x5a\xda\x56\x9a\xcf\xc9\xf6\xaa\xad\xab\xac\xb0\xb1\x78\x60\x68\x61\xe5\x4c\xe7\x68\xee\x5b" /* 727 */ \
    "\x1d\x0e\x9a\x88\xe5\x78\x6c\x5b\x27\x4b\x1d\x0a\x5a\x29\x88\xda\x98\xa9\x5b\x7a\xcf\x63\x42\xbb" /* 728 */ \
    "\x9a\xbe\xbf\xc6\x7a\x7e\x87\x7e\x88\xbd\xc9\xc7\x67\x64\x94\x94\x0e\xa8\x14\xee\x5b\x27\x7b\xcc" /* 729 */ \
    "\x27\x7b\x12\x7e\x7f\xb4\x79\x27\x7b\x60\x79\x19\x5a\x5b\xb1\x1c\x59\x59\x0e\xa9\x27\x7b" /* 730 */ \
    "\x8d\x23\xe8\x33\xf6\x59\x78\xde\x5a\x68\x79\x97\x2e\xf4\xcf\x5c\x45\x9b\x12\x7b\x8f\x27\x7b\xe3" /* 731 */ \
    "\x76\x8f\x27\x7b\x80\xe5\xa1\x58\x88\x95\x60\x48\x5c\xce\x8b\xe3" /* 732 */ \
    "\x19\x5a\x5b\x4d\xfe\x12\x34\x18\x27\x7b\x97\x58\x1a\xcf\x5d\x45\xcd\xea\x0e\xac\x27\x7b\x80\xe5" /* 733 */ \
    "\x8d\x2c\x27\x7b\x8c\x1a\x42\xbe\x59\x0e\x9a\x13\x72\x5a\x14\x6e\x5b\x27\x7b\x0e\x98\x27\x7b\x61" /* 734 */ \
    "\x34\x5a\x93\x22\xcf\x68\x42\xa2\x5a\x14\x0e\x5b\x13\x5d\x5a\x0e\x9a\x42\x22\x5a\x12\x5b\xb1\xe5" /* 735 */ \
    "\xfa\x38\x5b\x88\x8a\x61\x9d\x3c\x54\xf7\xb2\xb3\xb5\x1d\x42\x3c\x59\x0e\x9a\x13\x06\x64\x14\x5d" /* 736 */ \
    "\x12\x5a\x9c\xe3\x54\xe3\x4b\x27\x7b\xcd\x5e\x0a\x60\x45\x71\x0e\x9a\x8b\x2c\x13\x1a\x65\x27\x7b" /* 737 */ \
    "\x5d\x18\x5d\x5a\x12\x7b\x8f\x27\x7b\x19\x66\x5b\x5d\x58\x88\xe3" /* 738 */ \
    "\x15\x5c\x5b\x27\x7b\xe0\x55\x95\x1d\xcf\x5c\x45\xbd\x78\xb2\x87\x5e\x5a\xe8\x1a\x80" /* 739 */ \
    "\xdd\x57\x5a\xce\x94\xe7\x10\xa1\x5b\x13\xe0\x5c\x88\xda\x86\x5b\xdd\x20\x5b\x3c\x51\xb5\xdd\x55" /* 740 */ \
    "\xda\x98\x8e\x5c\xea\xce\x7c\x8c\x1a\x42\x96\x5a\x0e\x9a\x13\x5e\x5a\x68\x79\x14\x85\x5c\x27\x7b" /* 741 */ \
    "\x79\x78\x61\x42\xf8\x5a\x54\x88\xfb\x6d\x5a\x88\xfd\xa2\x5c\x88\xfb\x6f\x5a\x88\xfd\xa4\x5c\xe6" /* 742 */ \
    "\x7b\x8f\x27\x7b\xe1\x34\x60\x79\x12\x5d\x7f\x27\x7b\x61\x79\x14" /* 743 */ \
    "\x77\x06\x42\xdb\x58\x0e\x9a\x13\xbf\x5d\x68\x79\x14\xc1\x5d\x26\xcc\x7b\x12\x5a\x9c\x8d\x23\x8d" /* 744 */ \
    "\x14\x0c\x5d\x13\x0c\x5b\x0e\x9a\x27\x7b\x20\x60\x6c\x5c\xa8\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 745 */ \
    "\x26\xb7\xdb\x47\x5d\x5a\x78\x60\x68\x68\x61\x79\x98\xda\x18\x81\x5a\x5a\xce\x7e\xe7\x10\x95\x5a" /* 746 */ \
    "\xde\x5a\xe7\x18\x19\x5c\xe7\xf0\xbe\x5b\x85\x57\x85\x2f\x07\x95\x1c\xce\x71\x05\xff\x68\x79\x12" /* 747 */ \
    "\xd9\x5c\x0e\x99\x13\x5d\x5a\xe7\xef\xdb\x5c\x27\x7b\xcc\x8c" /* 748 */ \
    "\x68\x79\x43\xfb\x2e\x5b\xa7\xb4\x00\x5a\x73\x5a\x5b\x5a\x60\x5a\x99\x5d\x59\x59\x6e\x5d\x5a\x5c" /* 749 */ \
    "\x88\xe8\xaf\x52\x88\xe5\xbf\x54\x55\x88\x59\xc7\x56\xf6\xda\x56\x4a\xcf\x5e\x0e\x73\xf7" /* 750 */ \
    "\x63\x5a\x5c\x5a\x5a\x5a\x56\x85\x1a\xe8\x32\x17\x5a\xd6\x54\xe8\x2a\xe5\x3f\x55\xaa\xaf\xfb\x6d" /* 751 */ \
    "\xe7\xf0\x5d\x5b\x0e\x9a\x27\x7b\x12\x5a\x9c\x85\x23\xf3\x27\x7b\x13\x5d\x5a\xe7\xf0" /* 752 */ \
    "\x68\x79\x42\x5a\x5a\xb8\x13\x3a\x5b\xdd\x20\x6b\xea\xdb\x8e\x6b\x7d\xa0\xa0\x3c\x52" /* 753 */ \
    "\x2a\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x1e\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14" /* 754 */ \
    "\x15\xa7\xc3\x27\x7b\xdb\x54\xa1\xbc\xce\xae\x42\x4e\x5a\x68\x61\x0e\xa4\x8d\x35\xa5\x27\x7b\x0e" /* 755 */ \
    "\x9c\x13\x5a\x5a\xf3\x27\x7b\x0e\x9a\x13\x5f\x5a\x14\x06\x5b\x27\x7b\xcc\x72\x12\x5b\xb1\x88\xe5" /* 756 */ \
    "\x13\x5a\x5e\xab\xb0\x55\x56\x4d\xff\xb8\xb3\x56\x4d\xff\xe5\x9e\x58\x13\xf8\x5d\x15\x5e\x5a\x60" /* 757 */ \
    "\xad\xe5\xa9\x70\xe5\xb1\x72\xb5\x27\x7b\x0e\x98\x27\x7b\x8d\x23\x15\xda\x5a\xe4\xa9\x6f\x42\x64" /* 758 */ \
    "\x5b\x21\xa1\x74\x5a\x5a\x27\x6d\x45\x74\x0e\x63\x14\x6e\x5c\xe5\x4c\x13\x85\x5a\xab\x58\x66\xa0" /* 759 */ \
    "\x56\xa5\xce\x5f\x88\x59\x88\x79\x5a\x88\xda\x98\x7d\x5a\xbe\xcc\x80\x12\x5c\x5a\x8d\x35\x13" /* 760 */ \
    "\xe6\x22\x29\xda\x56\xa5\xce\x5d\x43\x5b\x5b\x88\xda\x98\x6e\x5a\xbe\xcc\x78\x68\x79\x0e\x63\x14" /* 761 */ \
    "\x16\x54\x0e\xe7\x1e\x23\x85\x49\x5e\x64\x75\x1c\x5c\x46\x68\x5e\x46\x36\x5e\x16\x5e\x70\x23\x85" /* 762 */ \
    "\x46\x5e\x68\xb1\x19\xb3\x5a\x78\xb1\x12\x59\x5a\xaa\xf4\xf9\x60\xcd\x5a\x0e\x84\x27\x7b\xe2\x90" /* 763 */ \
    "\xea\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xdb\x21\xcd\x5c\x20\x5f\x5d\x20\x9f\x5b" /* 764 */ \
    "\x5d\x30\x27\x7b\x78\x61\x60\x0e\x89\x27\x7b\xe6\x9e\xa4\xe3\xb6\xa6\x61\x0e\x74\x14" /* 765 */ \
    "\xd0\x64\x88\xda\x61\x61\xa5\x45\x53\x59\x86\x13\xe1\x2b\x4d\x1a\x59\x57\x53\x8c\x53\xdf\x61\x59" /* 766 */ \
    "\x12\x5c\x97\xe5\x2d\x27\x7b\xe5\x32\x0e\x99\xe5\x68\x56" /* 767 */ \
    "\x67\x5c\x0e\x63\x27\x7b\x0e\x73\x27\x7b\xe4\x2a\x0e\x5f\x0b\x5b\x0f\x5a\x10\x5a\x0a\x6a\x27\x6d" /* 768 */ \
    "\x0e\x62\x0c\x3a\x27\x6d\xda\x1e\x65\x13\xd8\x5b\x88\xe4\x5e\x8c\x1e\x88\xe2\x5e\xa0\x3c\x4f\xbb\x1d" /* 769 */ \
    "\x4c\x88\xe5\x00\x80\x63\x88\xe8\xf0\x82\x63\x1d\x54\xb1\xaf\x8d\x47\x42\x26\x59\x0e\x9a\x13\xcd" /* 770 */ \
    "\x12\x5a\x74\x27\x7b\xb8\xe5\x76\x13\x5d\x62\x12\x5a\x9a\x27\x7b" /* 771 */ \
    "\x18\xed\x62\xdb\x48\x5d\x5b\x5d\x4d\xe6\x1a\xe3\x5e\x68\x61\xad\x12\x5a\x89\x27\x7b\xe5\x25\xb5" /* 772 */ \
    "\x14\x5b\x54\x12\x9f\xb3\xec\x27\x6a\xec\xec\xec\xec\xec\xec\xec\x15\x83\x5a\x19\x00\x5b\x88\xdb" /* 773 */ \
    "\x4c\x08\x20\x5f\x5a\x0e\x97\x0a\x5b\x27\x7b\xe3\x1d\x0e\x9a\x14\x5a\x5b\x13\x76\x5b\x27\x7b\x0e" /* 774 */ \
    "\xce\x6b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x58\x20\x0b\x40\x0e\x9a\x27\x7b\xa1\x12\x5b\xb1\xe5\x2f" /* 775 */ \
    "\xb8\xa1\xe4\x5f\x42\x5d\x5a\x45\x6c\xea\xe5\x38\xdb\x1d\x60\x5c\x13\x74\x5a\x88\x8a\x61\x9d\xa3" /* 776 */ \
    "\xa0\xe5\x46\xe5\xc8\x5a\xa6\xa6\xdb\x47\x5d\x5b\x12\xbf\x8f\x27\x7b\xe6\x1d\xdd\x55\x5a\xcf\xd3" /* 777 */ \
    "\x78\x68\x79\x0e\x73\x27\x7b\xaa\x0c\x5c\x0e\x68\x27\x7b\x0e\x74" /* 778 */ \
    "\x5b\x7f\x14\xba\x5b\x27\x7b\x0a\x5d\x27\x7b\x45\x5d\xea\x5a\x5a\x42\x5d\x5a\x45\xa1\xea\x68" /* 779 */ \
    "\xcf\x64\xa0\xc9\xc8\xce\x88\xad\xce\xd3\xc6\xbf\x65\x60\xc0\xcd\x9c\xc9\xc6\xbe\x5a\x64\xaa\xbb" /* 780 */ \
    "\xe5\x68\xbc\x5b\x14\x5a\x5b\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\x13\x5c\x27\x7b\xb3\xb4\xda\x3b\x4a" /* 781 */ \
    "\x23\x8d\x2c\x42\x85\x5a\x1d\xad\x12\x14\x6a\x8f\xf4\x5c\x27\x89\xcc\x76\x80\xda\x97\x59\xce\x70" /* 782 */ \
    "\xa7\x6c\x9d\x58\x60\xa9\x6c\xaa\x0e\x9a\x13\xd7\x6c\x14\x5a\x5a\x27\x7b\xb2\x87\x5d\x5a\xfd\xb3" /* 783 */ \
    "\x42\x24\x59\x0e\x9a\x13\x58\x5c\x14\x5a\x5b\x27\x7b\xe5\x68\x53\x5d\xe3\x68\x56\x5d\x12\x5c\x9c" /* 784 */ \
    "\xdd\x9e\x58\x5e\xab\x42\x51\x5a\xb3\x96\x5a\xcf\x5c\x3c\x4f\x0e\x74\xe8\xb6\x5c\xe5\x6e\x27\x7b" /* 785 */ \
    "\x13\x5b\x5a\x27\x6d\xb9\xb8\xb1\x14\xc6\x5a\x5d\x30\x19\xdd\x5a\x5d\x58\x0e\xb0\x27\x7b\x14\xd0" /* 786 */ \
    "\x68\x58\x5b\x80\xe5\x78\x56\x5b\xdd\x1b\x5b\x54\x80\x85\x78\xc6\x5e\x80\x75\x68\xc8\x5e" /* 787 */ \
    "\x60\xda\x56\x58\xcf\x69\xdb\x55\xac\xad\xce\x5d\x43\x82\x5b\x61\x79\xbb\xe5\x1d\x29\xda\x56" /* 788 */ \
    "\x86\x27\x7b\xda\x57\x6f\xcf\x61\xe7\x78\x5a\x5b\xf7\x59\x3d\x0e\x74\x14\xbf\x5d\x5d\x30\x27\x7b" /* 789 */ \
    "\x8a\x5f\xa1\x3c\x55\x19\x5a\x5b\xe5\x4f\xfe\xfe\xfe\x12\x05\xa5\x27\x7b\x97\x0a\x0a\xcf\x71\x68" /* 790 */ \
    "\x45\xb0\xdb\x48\xda\x5b\xdd\x58\xd2\xb8\xd1\x39\x8d\x23\xe5\x30\xdd\x1c\xd8\x12\x5a\x9c\x27\x7b" /* 791 */ \
    "\x96\x60\x5d\xa0\xfb\x9d\x51\x52\xcd\xad\x0f\xc8\x1b\xe1\x0c\xf8\xc5\x46\x12\x45\x42\x74\xeb\xf0" /* 792 */ \
    "\x42\xe6\x22\xe8\x32\xe8\x1a\xe5\x4f\x19\x5a\x5b\x13\x0d\x60\xdb\x43\x59\x5a\xdd\x1b\x7a\x56\x4d" /* 793 */ \
    "\x7a\x12\x3a\x3a\x27\x7b\x66\x5a\xce\x5c\x27\x7a\x3e\x9a\x64\x1a\xcf\x5c\x27\x7a\xb2" /* 794 */ \
    "\x27\x7b\x79\xbb\xf7\x43\x78\x59\xb5\x9c\xa9\xa7\x9c\xa9\xa6\x9f\x7a\xd0\x8b\x88\x8d\xb7\x7a\xbc" /* 795 */ \
    "\xde\x22\x5d\x19\xdd\xef\x72\x8e\x86\xd3\x71\xfd\xdc\xe3\x49\xff\x4e\xf9\x86\x62\x89\x24\x39\x03" /* 796 */ \
    "\x74\xdb\x1c\x7c\x5c\xdd\x2b\x5a\xe5\x4c\xe5\x53\x8d\x1a\x27\x74\x95\x29\xd6\x52\xd1\x5e\x95\x30" /* 797 */ \
    "\x27\x7b\x0e\x5f\x0c\x5a\x10\x5a\x0f\x5a\x0b\x5b\x0a\x62\x27\x6d\xa3\x27\x7a\x7a\x23\x27\x27\x27" /* 798 */ \
    "\xdb\x1d\x5a\x5b\xe5\x3d\x1b\x45\x5e\x9d\x0e\xa4\x27\x7b\x78\xb2\xfd\xac\x5e\xfd\xae\x5e\x42\x98" /* 799 */ \
    "\xb2\xb3\xb4\xb5\xb8\x61\xb9\x79\xf7\x88\x59\x90\x08\x5a\x88\x59\x90\xda\x5a\x25\x0a\x5b\x8c\x50" /* 800 */ \
    "\x2d\x22\xe8\x1a\x8d\x59\x18\x9b\xd6\x56\x4d\xff\x42\x9f\x5b\x27\x73\x0e\xa4\x15\x83\x5a\x27\x7b" /* 801 */ \
    "\x5f\x0c\xda\x10\x5a\x0f\x5a\x0b\x5b\x0a\x62\x27\x6d\x0e\x5a\x27\x7b" /* 802 */ \
    "\x8c\x3e\x27\x6d\xcc\x9c\x14\x89\x5c\x42\x99\x5a\x56\x18\xbd\x5e\xde\x50\xcf\x5d\xa3\xce\x92\xe7" /* 803 */ \
    "\x79\x0a\x62\x40\xca\x3e\xcb\x96\x5c\xcf\x7b\x13\x5b\x5a\x15\xe5\x5a\x8d\x2c\x18\x7f\xd6\x0e\x5c" /* 804 */ \
    "\x63\x5b\x4e\x0a\xda\x40\x7b\x12\xad\xa0\x15\x5b\x5a\x13\x5c\x5a\x4d\x27\x89\x88\x20\xe0\x9a\x5d" /* 805 */ \
    "\xe3\x67\x13\x24\x5d\xe5\x30\xdb\x44\x0a\x5d\x0e\x9a\x27\x7b\xcc\x7b\x8d\x23\x8d\x2c\x12\x9c\x5a" /* 806 */ \
    "\x13\x82\x66\x4d\xfe\x60\x79\x12\x7b\x8f\x27\x7b\xe3\x78\x52\x5a\xe6\x60\x54\x5a\x14\x0c\x5b\x12" /* 807 */ \
    "\x9a\x27\x7b\x8d\x23\xe5\x2b\x12\x5a\x9c\x27\x7b\x14\xdc\x5a\x0e\x9a\x13\x5d\x5a\x27\x7b\xb4\x79" /* 808 */ \
    "\x98\xe3\xe0\xe1\x5c\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x13\x5d\x5a\x0e\x9a\xe7\xf0\xe0\x5c\x27\x7b" /* 809 */ \
    "\xfd\x80\x5b\x20\x60\x7f\x5b\x43\x20\x60\x82\x5b\x43\x14\x7f\x5b\x0e\x9a\x13\x5f\x5a\x27\x7b\xcd" /* 810 */ \
    "\xb4\xac\xdd\x1c\x83\x12\x5c\x97\x27\x7b\xcc\xd3\xe5\x32\xb4" /* 811 */ \
    "\xcf\x5d\x0e\x58\x29\xda\x56\xa5\xce\x5d\x43\x70\x5c\xaa\xad\xab\xac\xb0\xb1\x60\x78" /* 812 */ \
    "\x27\x7b\xdb\x59\x26\x9e\xcf\x5d\x43\x01\x5a\x78\xb7\xa7\xe8\x1f\xe5\x4d\x80\xda" /* 813 */ \
    "\x64\xd8\x6e\x20\x60\x8c\x5a\x5a\x14\x6f\x5a\x13\x77\x5a\x15\x5b\x5a\x0e\x9a\x27\x7b\xcc\x61\x58" /* 814 */ \
    "\x74\xcc\x7b\xda\x58\x5c\xcf\x76\x0e\x86\x27\x7b\xdd\x54\x96\xd9\x6d\xe7\xd0\x61\x56" /* 815 */ \
    "\x0e\xa8\x13\x5b\x5a\xe7\x70\x7d\x5c\x27\x7b\xcd\x5d\x43\x2e\x5a\x88\xe5\x70\x74\x4a\xdb\x54\xa6" /* 816 */ \
    "\x0e\xa8\x27\x7b\xcc\x69\x14\xf8\x5a\x12\x5c\x97" /* 817 */ \
    "\x12\x88\xce\xc7\xca\xc0\x05\x8c\x1a\x04\xab\x8d\x23\x0e\x96\x27\x7b\xb3\xb4\xac\xab\xed\xdb\x3c" /* 818 */ \
    "\xaf\xe3\x3f\xdb\x46\x5c\x5c\x20\x60\x9e\x5a\x5a\xe7\x18\x5a\x59\x70\xb1\x8b\x1a\xaa\xf4\x78\x64" /* 819 */ \
    "\xb2\x87\x5d\x5a\xaa\x0e\x04\x27\x7b\x97\x7c\x7c\xcf\x5d\x45\xca\xea\xe6\x32\xa2\xe8\x32\xdb\x88" /* 820 */ \
    "\xf6\xaa\xad\xab\xac\x78\x60\x70\xb0\xb1\x0e\x84\x27\x7b\xda\x58\x65\xcc\x72\xda\x58\x66\xd9\x6d" /* 821 */ \
    "\x78\xd6\x69\x0e\x6d\x27\x89\x78\xac\x0e\x6d\x27\x89\xb4\x61\x45\x5f\xea\x1e\x70\xa6\x5a" /* 822 */ \
    "\x42\xa2\x5c\xdd\x48\x5d\x12\x6a\x49\x27\x7b\x96\x57\xce\x9e\xe6\x32\xa2\xe8\x32\x15\xda\x5a\x83" /* 823 */ \
    "\x45\x58\x0e\x9a\x13\x72\x5a\x14\x3d\x5d\x27\xaa\x0a\x5c\x42\x36\x58\x68\x79\x0e\x9a\x13\x59\x5b" /* 824 */ \
    "\x27\x6d\x88\xe2\x70\x17\x5b\x68\x61\x18\x18\x61\x19\x18\x5b\x13\x9a\x5a\x4d\xfe\xb2\x8b\x35\x9b" /* 825 */ \
    "\x20\xe0\xb4\x5c\x5b\x0e\x74\xe7\xf0\x89\x5c\x27\x7b\x12\x7e\x8f\x27\x7b\xe3\xf8\x85\x5c\xe6\xe0" /* 826 */ \
    "\x27\x7b\x13\x61\x5a\x19\x5d\x5b\xe5\x8f\xdb\x20\xf4\x5d\x19\x5a\x5b\x56\x4d\xfe\x45\x7c\xea" /* 827 */ \
    "\xcc\x6f\x12\x5c\x5d\x14\x5a\x5a\x13\x62\x5a\x15\xfa\x5d\x27\x6d\xcc\x5f\x12\x5a\xa6\x27\x7b\x68" /* 828 */ \
    "\xe5\x24\x0e\x99\x27\x7b\xaa\xac\x42\x18\x5b\xb4\xb3\x0e\x9a\x27\x7b\xb4\xcc\x75\x8d\x23\x12\x5a" /* 829 */ \
    "\x60\x11\x5d\x43\xfd\x12\x5d\x0e\x9a\x13\x31\x5b\x14\x3a\x5b\x27\x7b\x8d\x47\x80\xe3\xc7\x6f\x80" /* 830 */ \
    "\x98\x27\x7b\xe5\x33\x3c\x52\xe6\x37\x0e\xac\x27\x7b\x80\xe5\xa1\x58\x88\xe3\xde\xdf\x62\xe8\x32" /* 831 */ \
    "\x7c\x80\xc2\xbb\xcd\xc2\x97\x7c\x7a\x80\x7a\xca\xd1\xc9\xcf\xce\x7a\x80\x7a\x7c\x80\xc9\xc6\xbe" /* 832 */ \
    "\x13\xbe\x5a\x19\xa7\x5b\xe4\x5e\xe2\x5f\xa1\xa0\x88\x59\x60\x11\x5b\x3c\x4d\xac\x0e\x9a\x88\xe5" /* 833 */ \
    "\x26\x8d\x23\xdb\x49\x59\x5a\xe5\x31\x12\x5a\x9c\x26\x14\xcc\x5d\x13\x5c\x5a\x0e\x9a\x26\x42\xab" /* 834 */ \
    "\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5f\x5b\x13\x22\x5a\x27\x7b\x12\x5b\xb1\x98\xe5\xe8" /* 835 */ \
    "\xfe\x18\x63\x5b\x19\x75\x5b\x13\x61\x5a\x56\x4d\x00\xce\x9f\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xfd" /* 836 */ \
    "\x5d\xe7\xae\x4e\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27" /* 837 */ \
    "\x5d\xe7\xae\x4e\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x09\x15\x5a\x5b\x59\x3d" /* 838 */ \
    "\x67\x64\x7e\x12\x5a\x84\x27\x7b\xda\x54\x69\xcf\x65\x68\x79\x0e\x63\x14\x7e\x5b\x27\x7b\x45\x58" /* 839 */ \
    "\x5b\x12\xbb\x5e\x95\x60\x5c\x5a\xcc\x75\x0e\x63\x14\x72\x5b\x27\x7b\x27\x7a\x6c\x8e\xb0\xd2\xea" /* 840 */ \
    "\x5b\x5c\x13\x68\x5a\x14\x5a\x5b\x15\x5a\x60\x27\x6d\x20\x60\x77\xd6\x5a\x44\xa7\x60\x5a\x5a" /* 841 */ \
    "\x5e\xda\x55\x93\xce\x5c\x58\x1d\x80\xe2\x78\x7c\x5e\x0e\x73\x27\x7b\x88\xfc\x3b\x5d\x0e\xa1\x10" /* 842 */ \
    "\xe8\x60\x6c\x5a\x8d\x59\xe5\x4d\x68\x79\x13\x67\x5c\x4d\xfe" /* 843 */ \
    "\x21\xca\x5d\x13\x64\x5a\x12\xcf\xd0\xea\x88\x8b\x5f\xa1\xea\x3c\x53\xb2\x1d\xea" /* 844 */ \
    "\xb3\x3c\x53\x12\x5a\xa6\x27\x7b\xaf\xe5\x46\xdd\x46\x9a\x0e\xa1\x8c\x2c\xe7\xd0\x1a\x27\x7b\x14" /* 845 */ \
    "\xe3\x90\x66\x5b\x88\xe3\x98\x68\x5b\x88\xe3\x88\x6a\x5b\x88\xe3\x80\x6c\x5b\x88\xe6\x78\x6e\x5b" /* 846 */ \
    "\xea\x42\x5a\x5a\xb7\xdb\x47\x65\x5b\x19\x5a\x5b\xe7\x10\x5e\x5b\x13\x5e\x5a\x56\x4d\xfe\x0e\x74" /* 847 */ \
    "\xa1\x12\xda\x7a\x05\x12\x5d\x5d\x15\xdb\x5b\x13\x61\x7a\x14\xda\x7a\x27\x6d\xcc\x4a\x19\x10\x5f" /* 848 */ \
    "\x8b\x35\x0d\xa2\x58\x21\x8b\x2c\xa4\x0e\x60\xe4\x30\x27\x7b\xce\x78\x94\xa1\x5c\xce\x73\x92\x4a" /* 849 */ \
    "\x94\x9c\xb0\xa9\xc8\xbf\x67\x64\x9a\xcd\xbf\xce\x7a\xc7\xbb\xca\xca\xd3\x97\x7f\x8a\x67\x64\x9a" /* 850 */ \
    "\xb7\xdb\x47\x76\x5b\x42\x86\x5d\x88\xe3\xf8\x9e\x5e\x88\xe6\xe0\xa0\x5e\x68\x79\xe7\xf0\x7c\x5f" /* 851 */ \
    "\x95\xf0\x8e\x5c\xce\x9d\xdb\x1c\x8a\x5b\x98\xe3\xf0\x8a\x5c\xe7\xf0\x8d\x5c\x27\x7b\x0e\x9a\x13" /* 852 */ \
    "\x95\xf0\x84\x5c\xce\x9e\xdb\x1c\x80\x5b\x98\xe3\xf0\x80\x5c\xe7\xf0\x83\x5c\x27\x7b\x0e\x9a\x13" /* 853 */ \
    "\xa3\x5e\x80\xda\x99\x5d\xd8\x5d\x43\x30\x5a\x56\x12\x5a\x15\xe8\x1a\x18\x5a\x5b\xe5\x58\x13\xba" /* 854 */ \
    "\xe5\x4a\x56\x19\x5a\x5b\x13\x5d\x5a\x4d\xfe\x60\x78\xaa\x0e\x58\x27\x7b\x97\x96\x1d\xb2\xcf\x61" /* 855 */ \
    "\x5f\xa1\x8a\x7e\xa8\x6c\x1b\x74\x3b\x3c\x4e\x1d\x60\x8d\x1a\xe8\x1a\x80\x59\x68\x60\x5a\x80\xe4" /* 856 */ \
    "\xa7\xb4\xce\x99\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x0e\x9a\xe5\x2f\x13\xd5\x5b\xea\x27\x7b\x12\x5a" /* 857 */ \
    "\x27\x7b\x87\x5d\x5a\x87\x66\x5a\x87\x02\x5e\xe5\x22\xb4\xb5\xb2\xb5\x88\x21\x61\x43\x5a\x88\xe2" /* 858 */ \
    "\x83\x5c\x88\x50\x6c\x88\x59\x5c\x88\x5b\x5c\x88\x2b\x64\x88\x8b\x5c\x88\x2a\x5c\xa0\xa0\x3c\x26" /* 859 */ \
    "\x8e\x1d\xe1\x4f\xdb\x47\x68\x5b\xe7\x10\x85\x5b\x88\xe4\x7e\xb0\xda\x4e\xea\xe5\x58\x13\x52\x5a" /* 860 */ \
    "\x5b\xe1\x51\xb1\xff\xfe\xe7\xf0\xc7\x5c\x0e\x74\x27\x7b\x11\xa8\xed\x13\x61\x5a\xe7\xf0\x95\x5c" /* 861 */ \
    "\x23\x0e\x9c\xe5\x78\x5c\x5f\x42\xd5\x5c\x1d\x0e\x99\xe5\x78\x5c\x5f\x14\x36\x5e\x42\xc8\x5c\x1d" /* 862 */ \
    "\x13\x6b\x5b\x8d\x2c\x27\x7b\x8c\x1a\x42\xbd\x59\x0e\x9a\x13\x72\x5a\x14\x6f\x5b\x27\x7b" /* 863 */ \
    "\xd3\x5b\x9b\xa4\xdd\x60\xcb\x5b\x83\xea\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x0e\x9a\x13\x7a\x5a\x14" /* 864 */ \
    "\x12\x5d\x58\x27\x7b\xb8\x8d\x2c\xb0\xdb\x55\x9f\xa0\xcf\x7d\x88\x94\x06\xec\x65\xd1\x79" /* 865 */ \
    "\x58\xcc\x3a\x0e\x99\x14\x0a\x5f\x13\x76\x5a\x42\xac\x58" /* 866 */ \
    "\xb3\x9f\xcf\x60\x0a\x5c\x8d\x35\x27\x70\x56\x12\x05\x59\x27\x7b\x97\x9b\x9d\xcf\x7f\xdb\x55\xa6" /* 867 */ \
    "\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13\xec\x5b\xe7\xf0\x5d\x5b\x27\x7b\x12\x5a\xb1\xe5\xf0\x1d" /* 868 */ \
    "\x73\x5b\x27\x7b\xed\x0e\x99\xe7\xef\x2d\x5a\x13\x64\x5a\x27\x7b\xe5\x4c\xe5\x5e\x97\xa7\xb4\xce" /* 869 */ \
    "\x27\x7b\x43\x50\x5a\xe7\x70\x75\x61\x0e\x63\x27\x7b\x45\x9a\xea\xfb\x86\x5a\xe8\x1a\x8d\x59\x13" /* 870 */ \
    "\xce\x7e\xe7\x10\x95\x5a\xe5\x58\x13\x67\x61\x98\xe4\xf0\x81\x5a\x45\x5b\x5a\x06\x8c\x1c\x2a\x22" /* 871 */ \
    "\x14\x4e\x5b\x27\x7b\xcc\x5c\x45\x03\x14\xda\x5a\x0e\x74" /* 872 */ \
    "\x27\x7b\x68\x68\x79\x61\x42\x5a\x5a\xb7\xdb\x47\x67\x5b\x13\x85\x5a\xe7\x18\x0b\x5c\x18\xda\x5a" /* 873 */ \
    "\xe3\x9e\x5b\xe5\x30\x13\xbf\x5b\xea\x85\x2b\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 874 */ \
    "\x5e\x0e\x9a\x27\x7b\xda\x98\x0e\x5d\x5b\xce\x62\x0a\x5a\x42\xce\x5a\x45\x64\xea" /* 875 */ \
    "\x71\x5a\x54\x88\xe6\x70\x5a\x5a\x88\xe3\x80\x5c\x5a\x7a\x7a\x7a\xbc\xd3\xce\xbf\x7a\x9d\xa9\xa7" /* 876 */ \
    "\x68\x61\x79\xe7\x10\x91\x5b\xe5\x58\x88\xe4\xf8\x90\x5b\x13\xf2\x5c\xea\x06\x89\x32\x04\x3c\x54" /* 877 */ \
    "\x1f\x5c\x5d\x0e\xa4\x15\x5a\x6a\x27\x7b\x12\x7b\x8f\x27\x7b\xe5\x4f\xdb\x48\xce\x5b\xe3\x76\xe6" /* 878 */ \
    "\x88\xe5\xe7\x6b\x5a\x27\x7b\xe6\x22\x5e\x6a\x5a\xe8\x2a" /* 879 */ \
    "\xdb\x1f\x57\x58\x12\x27\x05\x27\x7b\xcd\xa9\x42\xee\x5b\xcc\x5d\x43\x5d\x5a\x42\x60\x5c\x54\x12" /* 880 */ \
    "\x88\x5c\x5a\x1a\x5a\x0e\xa4\x12\x5a\x0a\x27\x7b\xdb\x45\x1a" /* 881 */ \
    "\x86\x27\x7b\xda\x57\x62\xcf\x8c\xda\x53\x69\xcf\x87\xe7\xf0\x52\x5b\x0e\x63\x27\x7b\x13\x5d\x5a" /* 882 */ \
    "\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x14\xbb\x5c\x13\x5d\x5a\x12\x5b\x9d\x27\x7b\x0e\x74\x14\x57" /* 883 */ \
    "\x5c\x13\x5a\x5a\x0e\x96\x27\x7b\xe5\x32\x13\xc8\x5c\x14\x5a\x5b\x0e\x9a\x27\x7b\x0e\x98" /* 884 */ \
    "\x1f\x57\x58\x12\x27\x05\x27\x7b\xcd\x9e\x54\x12\x7b\x8f\x27\x7b\xe3\xf8\x7b\x5c\xe6" /* 885 */ \
    "\x21\x60\x0d\x5c\xf9\x5a\x0e\x9a\x13\xf9\x5c\x14\x6a\x5a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 886 */ \
    "\x2e\x02\xb2\xea\x76\x36\x04\x08\xa2\x0a\xfc\xb7\x19\x3d\xa2\x00\xfc\x10\x74\x07\xb7\x19\x45\x10" /* 887 */ \
    "\x56\x4d\xfe\x58\xa0\x5a\x0e\x84\x27\x7b\xdb\x54\x70\x63\xcd\x91\x0e\xa8\x8d\x23\x14\xf0\x5b\x88" /* 888 */ \
    "\x3d\x68\x79\xe6\x1d\xdd\x1d\x6a\x5b\x78\x6b\x7e\x5b\x78\x6f\x7e\x0e\x42\x27\x7b\xda\x56\x05\xcf" /* 889 */ \
    "\x50\xde\xed\x5b\x5b\xce\x69\xe7\x16\x10\x5b\x16\xb4\x60\x8b\x97\x8b\x7f\xa1\xa6\xcf\x52" /* 890 */ \
    "\xe8\x1c\x15\x5a\x5a\x27\x6d\x27\x7a\xa2\xc3\x7b\x7a\xa3\x81\xc7\x7a\x9d\xbb\xcd\xca\xbf\xcc\x7a" /* 891 */ \
    "\x20\x5f\x44\xe3\xcf\x5b\xb1\x78\x60\x68\x79\x78\x61\x13\x96\x5c\xe7\x10\xaf\x5a\xe5\xae\x1d\xea" /* 892 */ \
    "\x13\x69\x5d\x45\x5b\xea\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\xec\x0e\x9a\xe7\xf0\xae" /* 893 */ \
    "\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\xe7\xf0\x48\x5c\x13\x76\x5a\x27\x7b\xe5\xe8\xa5\x5d" /* 894 */ \
    "\xdb\x47\x5d\x5a\x43\x02\x5a\x15\x7b\x5a\x5d\x37\x13\x99\x5b\x88\xe4\x71\x2a\x24\x88\xe2\x71\x9d" /* 895 */ \
    "\x27\x7b\x97\x49\x05\xce\x31\x15\x88\x5c\x0b\x5e\x2d\x45\xdd\x1d\x5d\x60\x78\x68\x79" /* 896 */ \
    "\xcc\x61\xdd\xc0\x64\x58\x45\x62\xea\xdd\xa8\x64\x5b\x45\x7d\xea\xaa\x0e\x89\xf6\x88\x59" /* 897 */ \
    "\x68\x79\x88\xe5\x78\x75\x5e\x13\x7d\x5d\x0e\x9a\x27\x7b\xcc\xa6\x8d\x1a\x42\xd3\x5a\x88\x20\x60" /* 898 */ \
    "\xe8\x35\xfb\xde\x5a\xe5\x68\xe0\x5a\x88\x95\x68\x09\x5b\xce\x81\x88\xe4\x98\x0b\x5b\x58\x21\x88" /* 899 */ \
    "\x0e\x98\x27\x7b\x0e\xa9\xe7\xf0\xac\x5c\x27\x7b\xcc\x5d\x43\x81\x59\x45\x5f\xea\x0e\x98\x27\x7b" /* 900 */ \
    "\xdd\x44\xc1\xea\x42\x64\x5a\xa9\x0e\x9a\x0b\x5d\xe5\x31\x27\x7b\x1d\x27\x7b\x12\x5c\x97\x14\xf8" /* 901 */ \
    "\x9a\x27\x7b\x13\x89\x5f\xe5\x70\x5d\x5b\xdb\x1c\x5a\x5b\x0e\x9a\x27\x7b\x12\x5b\xb1\xe5\x68\xf0" /* 902 */ \
    "\xdb\x55\x27\x05\xce\x61\x87\x5a\x5b\xe5\x42\x45\x5d\x17\x5a\x5a\x78\x60\xe6\x22\xe8\x32\xdd\x57" /* 903 */ \
    "\x29\xcf\x5e\x12\x29\x66\x29\xda\x56\xa5\xcf\x5d\x45\x60\xea\x88\x59\x88\x92\x5e\xaa\xad" /* 904 */ \
    "\x5c\x9c\x27\x7b\xcc\x64\x14\x5a\x5a\x13\x57\x5f\x0e\x9a\x27\x7b\x12\x5a\xb1\x27\x7b\xda\x23\x79" /* 905 */ \
    "\x12\x5d\x5a\x85\x52\xe3\xd6\x5c\xe5\x9e\x5e\xe3\x5f\xe4\x9e\x60\xe2\x9f\x5c\xe5\x30\x12" /* 906 */ \
    "\x67\x8d\x33\xea\x85\x34\x85\x32\x8d\x2b\x85\x33\x8b\x5f\xa1\xa0\xa5\xea\x9d\x52\x9c\x9a\x3c\x41" /* 907 */ \
    "\xdb\x47\x61\x5b\x42\x8e\x5c\x0e\x84\x27\x7b\x98\xe2\xf0\x90\x5d\x98\xe2\x10\x8f\x5d\x98\xe2\xe0" /* 908 */ \
    "\x2a\x16\x58\xd5\x55\xe8\x1a\xe8\x32\x15\x4a\x5d\xdd\xc9\x7d\x5c\xe5\xa1\x7d\x0b\x60\x2d\x3a\xaa" /* 909 */ \
    "\xf6\x97\x5a\xa5\xcf\x5d\x42\x60\x5a\xf7\x88\x59\x88\xaa\x5b\xaa\xad\xab\xac\xb1\xb0\x78\x60" /* 910 */ \
    "\x14\x53\x5e\x0e\x9a\x42\x0d\x5a\xb3\xb4\x12\x5a\x9c\x42\x05\x5a\xcc\x65\x8d\x2c\x13\x36\x5e\xea" /* 911 */ \
    "\xa7\xb4\xce\x85\xdb\xd6\x5b\xa5\xa7\xce\x7e\x42\xd8\x59\x0e\x9a\x13\x19\x5b\x68\x79\x14\x5a\x5c" /* 912 */ \
    "\x12\x5a\x9c\xb4\x8d\x23\x27\x7b\x0e\x9a\x8d\x2c\x13\x65\x5c\x42\x83\x5a\x17\x5e\x5d\x88\xe5\xb0" /* 913 */ \
    "\x97\x64\x5a\xcc\x7e\x87\x5d\x5a\x98\xe3\xe0\x31\x5b\x0e\x9a\x13\x34\x5a\xe7\xf0\x5e\x5b\x27\x7b" /* 914 */ \
    "\xaa\x5b\x0e\xa8\x27\x7b\xcc\xa1\x12\x5c\x97\xe7\xf0\x73\x5d\x27\x7b\xe5\x32\x0e\x99\x13\x5e\x5a" /* 915 */ \
    "\x5d\x5a\xbe\xea\xdd\x88\x5c\x5a\xbe\xea\xe8\x1a\xb0\xb1\xe5\x4f\x19\x5a\x5a\x13\x7b\x60" /* 916 */ \
    "\x19\x5a\x5b\xea\x88\xda\x8f\x5b\xa1\xdb\x59\xca\x61\xcc\x4f" /* 917 */ \
    "\xcf\x96\x8d\x35\x0a\x5d\x13\x6d\x5a\x27\x80\xb3\x14\x86\x5b\x0e\x63\x27\x7b\x45\x83\xea\xa2\xbb" /* 918 */ \
    "\x9e\xc5\x5f\x5d\x5b\xe3\x9e\x5b\x0e\x9a\x13\x74\x5b\xe5\x30\x27\x7b\xcc\x7c\x12\x5a\x9c\x85\x23" /* 919 */ \
    "\x95\x5a\x18\x6a\x5b\xe4\x7e\xda\x4e\x04\xe2\x7e\xa0\x3c\x50" /* 920 */ \
    "\xa5\xce\x63\x88\x59\x88\x0e\x5a\x0e\x70\x78\x5f\xaa\xad\xab\xac\xb0\xb1\x78\x60\xaf\x68" /* 921 */ \
    "\xaa\xf4\xf9\x60\xc8\x5a\x0e\x86\x27\x7b\xe2\x90\xb2\x5a\x19\xb4\x5a\x78\xb1\x42\x08\x54\xda\x98" /* 922 */ \
    "\xe7\xf0\x07\x5c\x27\x7b\x0a\x5c\x42\x8d\x5a\xad\x42\x71\x5a\xb5\x0e\x9a\xe7\xf0\x5d\x5b\x13\x05" /* 923 */ \
    "\xcf\x5e\x0a\x59\xf7\x29\x97\x5a\xa5\xce\x60\xf7\x88\x59\x88\x67\x5a\xaa\xad\xab\xac" /* 924 */ \
    "\x74\x27\x7b\x13\x6b\x5a\x15\xac\x5c\xda\x91\xbe\x9d\x3c\x54\x0e\x73\x27\x7b\xfc\xa7\x5c\x0e" /* 925 */ \
    "\x27\x7b\x97\x59\x59\xce\xd9\xea\xea\xe6\x32\xa2\xe8\x32\xe5\x78\x5d\x5a\xdd\x45\x95" /* 926 */ \
    "\xab\xac\xb0\xb1\x78\x60\xf6\x97\x58\x58\xce\x62\x97\x5a\xa5\xce\x6b\x45\x8b\xea\xf7\x61" /* 927 */ \
    "\x5f\x88\x59\x88\x56\x5b\x60\x78\xaf\xb1\xb0\xac\xab\xad\xaa\xea\xea\x78\xac\x8b" /* 928 */ \
    "\xb1\x19\x5a\x5b\xe5\x10\x60\x5e\xdd\x20\x6f\x13\x5c\x5a\x56\x4d\xff\xb9\x0e\x86\x27\x7b\x5d\x2f" /* 929 */ \
    "\x0e\x9a\x26\x95\x22\xcf\x21\xb1\x1d\xb8\x8d\x1a\x42\x22\x5a\x0e\x99\x13\x74\x5a\xe7\xf0\x1c\x5c" /* 930 */ \
    "\xe5\x78\xde\x5b\xe5\x68\xda\x5b\xe7\x70\x84\x5d\x27\x7b\x0e\x98\xe5\x78\xde\x5b\x27\x7b" /* 931 */ \
    "\xf6\xaa\xad\xab\xac\xb1\xb0\x78\x60\x88\xfb\x90\x5c\xe8\x32\xdb\x98\x5a\x5a\x45\x96\xcf\x5c\x45" /* 932 */ \
    "\x0e\x55\x27\x7b\x64\x3e\xce\x83\x8d\x1a\xaa\x61\x18\x5a\x5b\x19" /* 933 */ \
    "\x56\xa5\xce\x62\xda\x56\x97\xce\x5d\x43\x7e\x5c\xad\xab\x60\xb0\xb1\x78\xac\xaa\xaf\xe5\x46" /* 934 */ \
    "\x9a\x13\xa8\x5c\xea\x8d\x2c\x27\x7b\x88\xfb\x27\x5a\xad\xe5\x32\x0b\x5e\x2d\x45\xdd\x1d\x92" /* 935 */ \
    "\xda\x10\x5a\x13\x5d\x5a\x0a\x66\x15\x5a\x5a\x88\xe8\x60\x6d\x5a\x0e\x5c\x27\x6d\x88\x59\x90\x6d" /* 936 */ \
    "\x74\x27\x7b\x19\x5a\x5b\xe7\x10\xcd\x5c\x13\x60\x5a\x4d\xfe\x0e\x84\x27\x7b\xda\x58\x65\xcf\x78" /* 937 */ \
    "\x9c\x42\x3d\x59\x0e\x9a\x13\x5b\x5a\x14\xf9\x5d\x42\x40\x59\x0e\x9a\x13\x5c\x5a\x14\x00\x5d\x42" /* 938 */ \
    "\x51\x13\x5d\x5a\xab\x56\x4d\xfe\xb9\xaa\x12\x7b\x8f\x27\x7b\xda\x55\xb6\xce\x8f\xe6\x32\xa2\xe8" /* 939 */ \
    "\x27\x7b\xb3\xe5\x70\x63\x5b\xe8\x34\x8d\x2c\x0e\x9a\x27\x7b\x68\x79\x13\xf0\x5a\x14\xf2\x5a\x12" /* 940 */ \
    "\x27\x7b\x97\xd9\x58\xcf\x72\x68\x68\x79\x61\x18\x5a\x5b\xe5\x58\xe5\x20\x5d\x90\xa1\x5c\x13\xa3" /* 941 */ \
    "\x51\x4b\x9a\xe3\xae\x5c\xe3\x9e\x5e\x21\x5e\xa7\xb4\x12\x5a\x9c\x8d\x23\xe5\x2b\x27\x7b\xcc\x67" /* 942 */ \
    "\x3c\x54\x1d\xb0\x42\x31\x59\x13\xd8\x5d\xea\xb4\xdb\x1c\x02\x59\x0e\x9a\x27\x7b\x42\x21\x59" /* 943 */ \
    "\x0e\x63\x27\x7b\x12\x5a\x34\x27\x7b\xdb\x55\x59\x6b\xcf\x5d\x45\xa2\xea\x54\xe6\x22\xe8\x2a\x16" /* 944 */ \
    "\x51\x5d\xe5\x36\xdd\x1d\x69\x0b\x5e\x2d\x45\x0e\xa4\x27\x7b\x19\x86\x5b\x18\x67\x5b\x13\x66" /* 945 */ \
    "\x5b\x98\xe5\xf8\x61\x5d\x88\xe3\x78\x5c\x5b\xe7\x18\x87\x5b\x68\x79\x68\x60\x12\x59\x59\x04\xea" /* 946 */ \
    "\xe6\x60\x82\x5c\x80\xe5\x61\x97\xda\x56\xce\xd6\x0e\x67\x27\x7b\xe6\x22\xa2\xe8\x32\xda\x98\x5a" /* 947 */ \
    "\x07\x58\x1e\xce\x5e\xf1\xff\x45\x51\xb8\x14\x5a\x5b\x13\x5a\x6a\x5d\xe6\x6a\x5b\x0e\x9a\x27\x7b" /* 948 */ \
    "\x26\x05\xfd\x5c\x5a\x52\x0b\x36\x6c\x70\xbe\xf9\x12\x5a\xa6\x56\x10\xce\x5c\x68\x56\x4c\x27\x7b" /* 949 */ \
    "\xe7\x11\x7d\x5d\x13\x5c\x5a\x4d\xff\x79\x68\x12\x5a\x5b\xaa\x78\x45\x78\x42\x5b\x5a\xea\xb5\xdb" /* 950 */ \
    "\x22\xe8\x32\x1e\x60\x83\x5c\xfd\xd8\x5b\xe6\x60\xda\x5b\x0e\x74\x14\x03\x5b\x27\x7b\x12\x84\x88" /* 951 */ \
    "\xdd\x98\x35\x5f\x5a\xce\x68\x07\x85\x1b\x8d\x1b\x2d\x1a\x05\x59" /* 952 */ \
    "\xaa\xad\xab\xac\x78\x60\xe6\x32\x5f\x6a\x5a\x88\x5b\xa0\x5c\x12\x38\x1a\x27\x7b\x96\x34\xcf\x5d" /* 953 */ \
    "\x7c\x96\x7f\x8c\x98\xc8\xcf\xc6\x67\x64\xce\xd3\xca\xbf\x7a\xbd\x94\xb6\xb9\x9d\xc9\x9e\xbf\x88" /* 954 */ \
    "\x23\x8d\x2c\x27\x7b\x0e\x9a\xe7\xf0\xf2\x5f\x13\x5d\x5a\x27\x7b\x45\x5d\x43\xa2\x5b\x12\x5c\x9c" /* 955 */ \
    "\x25\x9e\xc7\x9d\x9a\xd8\x23\x20\x33\x9f\x52\x9a\x5c\xcd\xe3\xcd\xec\xe7\xbb\x4e\x5a\x27\x30\x32" /* 956 */ \
    "\xce\x64\xda\x56\x97\xce\x5f\x88\x59\x88\xb3\x60\xba\x78\x60\xeb\x8d\x1a\x42\x8d\x5c" /* 957 */ \
    "\xe7\xf9\x3e\x5c\x68\x61\x27\x7b\x61\x1d\x54\x4e\x29\x8a\xa0\xd5\x13\xa1\x0e\x68\x06" /* 958 */ \
    "\xe3\x78\x52\x5a\xe6\x60\x54\x5a\x14\x5b\x5c\x12\x7b\x7f\x27\x7b\x0e\x84\x27\x7b\x96\x5f\xcf\x67" /* 959 */ \
    "\x27\x7b\xe5\x22\x14\x13\x5b\xe5\x78\x6e\x5c\x0e\x9a\x27\x7b\xb3\xda\x98\x70\x5c\x5b\xce\x6a\xdd" /* 960 */ \
    "\xe3\xa0\x82\xe3\x44\x13\xe8\x5b\x0e\x9a\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\xe7\xb0\x81" /* 961 */ \
    "\x27\x7b\x0e\x5c\x13\x5b\x5a\x8c\x50\x15\x5d\x5b\x27\x80\xcc\x5d\xdd\x1e\x5c\x1d\x0e\x86" /* 962 */ \
    "\xe8\xb7\x91\xe5\xb7\xbd\x27\x80\xcc\x5c\xcd\x76\x13\x6f\x5a\x14\x8b\x5a\x12\x9a\x5a\x27\x7b\x12" /* 963 */ \
    "\x3c\x54\x27\x7b\x0e\x9a\x8d\x23\x27\x7b\x0e\x98\x27\x7b\xe6\x1a\x88\x5d\xe0\xf6\x5f\x5f\x6a\x5a" /* 964 */ \
    "\xf6\x60\x42\xa6\x5d\x42\xd2\x5a\x42\x4f\x5e\x61\x79\xb5\xb2\xe8\x2a\xe5\x3d\x88\xfb\x50\x60\xaa" /* 965 */ \
    "\x9a\xbf\xd2\xc3\xce\x67\x64\x94\x7e\xd4\x67\x64\xc0\xc3\xc8\xbe\x7a\x7c\xb9\x7c\x96\x7f\x8c\x98" /* 966 */ \
    "\xac\x19\xc2\x5b\xb1\xe5\x4c\x68\x61\x06\x04\x64\x1a\xcf\x54\x0e\xb0\x80\xe2\xbf\x58\xb9\x27\x7b" /* 967 */ \
    "\x27\x7b\x5c\x1a\xcf\xac\x12\x5c\x54\x14\x9f\xb3\x27\x70\x0e\x5c\x27\x74\x58\x1f\x0e" /* 968 */ \
    "\x5e\x8b\x2c\x42\x32\x5a\x42\xde\x5a\x0e\x9a\x13\x7a\x5a\x14\xb6\x5c\x42\x24\x5a\x43\xa1\x59\xe6" /* 969 */ \
    "\x62\xda\x56\xa5\xce\x5d\x45\x5e\xea\x42\x5f\x5a\x88\x59\x88\x20\x60\x88\xe3\x80" /* 970 */ \
    "\x55\x54\x54\x12\x5a\x9c\x8d\x23\xe5\x2b\x27\x7b\x0e\x9a\x13\x5f\x5a\xe7\xb0\x52\x27\x7b" /* 971 */ \
    "\x5e\xcc\x90\xda\x98\x80\x5c\x43\xcf\x66\xe5\x22\xdb\x43\x5a\x5c\x93\x68\x81\x5c\xce\x7d\xfd\x58" /* 972 */ \
    "\xba\x68\x42\x2d\x58\x56\x13\x1a\x5b\x18\x5a\x5b\xe7\xd9\x98\x4d\xfe\x21\x61\x45\x98\xbb\x27\x6d" /* 973 */ \
    "\xac\x88\xf6\x56\xe5\xcd\x54\x27\x7b\x0e\x80\xe5\xaf\x5c\x80\xe8\xb3\x58\x93\xb7\x60\xb0\xce\xa9" /* 974 */ \
    "\xe4\x5e\x8c\x60\x69\x5b\xe2\x5e\xa0\x3c\x4f\x0e\xa8\x8d\x23\x14\x16\x5b\x42\xe7\x5a\x45\x6b\x0e" /* 975 */ \
    "\xa4\xdd\x45\x6c\xea\x27\x7b\x0e\xa2\x15\x6b\x5a\x27\x7b\x87\x6a\x5a\xe8\x1a\x19\x5d\x5b\xe5\x4e" /* 976 */ \
    "\x69\x5f\x45\xb3\x42\x1d\x5a\x14\xf8\x5a\x42\x35\x5e\x12\x5a\x9d\x27\x5b\xe3\x68\x3d\x5f\x8d\x23" /* 977 */ \
    "\xcf\x5e\x0e\xa9\x45\x41\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x12\x5a\xb1\x27\x7b\xab\xac\x0e\x9a" /* 978 */ \
    "\xe4\x30\xda\x54\x5a\xce\x61\xda\x54\x65\xd0\x60\x0c\x5c\x0e\x68\x27\x7b\xe6\x22\xe8" /* 979 */ \
    "\x22\x5f\x5a\x6a\xe8\x1a\x18\x5a\x5b\x8d\x59\x13\x44\x5b\x54\x56\x4d\xfe\xe6\x60\x74\x5b\x44\x76" /* 980 */ \
    "\x58\x0e\xa5\x27\x7b\x97\x27\x05\xce\xd9\x88\xfb\x29\x5c\xe8" /* 981 */ \
    "\x73\x27\x7b\x5e\x9b\x0e\xa1\x88\xfc\x41\x5c\x8d\x2c\x88\xe4\x70\x41\x5c\xe7\x90\x83\x5d\x27\x7b" /* 982 */ \
    "\x9c\xb3\xb4\x27\x7b\x0e\x9a\x13\xa0\x61\x8d\x2c\x27\x7b\x12\x5a\x9c\xe5\x70\x08\x61\xe5\x68\x0a" /* 983 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x79\x5a\x13\x75\x5c\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 984 */ \
    "\x68\x96\x5c\x45\x5b\x44\x88\x59\x90\xa8\x5b\x12\x6f\x59\xaa\xe5\x46\x51\xb0\x5a\x88\xe9\x60\xa8" /* 985 */ \
    "\x15\xcf\x5a\x0e\xa2\x42\xd6\x5a\x87\x6a\x5a\xe8\x1a\x19\x5a\x5b\xe5\x51\x13\xa3\x61\x4c\xfe\x78" /* 986 */ \
    "\x6c\x97\xda\x5c\xce\x5c\x27\x7a\x8d\x35\x60\xe8\x1d\x15\x6d\x5e\x80\xe5\x99\x61\x17\x08\x5f\xdb" /* 987 */ \
    "\x27\x7b\xe5\x4c\x68\x79\xdb\x20\x01\x5a\x13\x7f\x5a\x4d\x01\xce\x1a\x0e\x8a\x27\x7b" /* 988 */ \
    "\x27\x7b\xea\xea\xea\x43\x9d\x5b\xea\xea\xea\x0e\x9a\xea\x43\x3e\x5a\x27\x7b\xea\xea\x12\x5c\x9c" /* 989 */ \
    "\x61\x9d\x5e\x67\x3c\x53\xb2\xb3\xb5\xf7\x1d\x54\x0a\x5c\x14\x5a\x5a\x13\x16\x5c\x8d\x35\x27\x80" /* 990 */ \
    "\x45\x63\x6b\x27\x64\x5a\x58\x6e\xaf\x52\xf6\x60\x78\xb1\xb0\xac\xab\xad\xaa\x68\x56\xe6\x22\x14" /* 991 */ \
    "\xb1\xba\x18\x59\x5a\x5d\xcf\x5b\x56\xc0\xff\x8d\x23\xe8\x1b\x19\x5e\x5c\x0b\x41\x80\xda\x97\x19" /* 992 */ \
    "\x56\xa5\xce\x89\x97\x5a\x97\xce\x84\xda\x56\x9d\xce\x7f\x45\x6f\xea\x0e\x84\x27\x7b\xdb\x54" /* 993 */ \
    "\x0e\x98\x27\x7b\x43\xb9\x59\xe5\x9e\x8c\xe1\x9e\x94\xe3\x9e\x8c\xe5\x9e\x8e\xe1\x9e\x96\xe3" /* 994 */ \
    "\x78\x59\x0a\x1c\x0e\x97\x27\x7b\xfd\x7b\x5d\xe5\x78\x7b\x5d\x0a" /* 995 */ \
    "\xdb\x1b\x11\x5b\x27\x7b\x0e\xa8\xda\x46\x6a\x27\x7b\x0e\xa3\x27\x7b\x12\x7e\x7f\x88\xe5\x70\x57" /* 996 */ \
    "\x73\xe8\x1d\xad\x13\x1d\x5a\x8d\x59\xb1\x18\xa2\x5b\x56\x4d\xff\x25\x0e\x63\x14\x90\x5b\x27\x7b" /* 997 */ \
    "\xad\x12\x5d\x5b\x29\xdb\x96\xa7\xb4\xce\x5e\xdb\x96\xb4\xa7" /* 998 */ \
    "\x27\x89\x8d\x1a\xe8\x32\xdd\x88\x6d\x5e\x5e\xe6\x22\xe8\x32\xa2\xe8\x1a\x80\xdb\x88\x5d" /* 999 */ \
    "\x84\x27\x7b\x96\x5f\xce\x5d\x43\x03\x5a\x56\x68\x79\x18\x7e\x5b\x13\xec\x5a\x06\x86\xdf\x0e\x5c" /* 1000 */ \
    "\xa6\x27\x7b\x0e\x96\x13\x5a\x5a\x14\x80\x5b\x27\x7b\xe5\x32\x1d\x9d\x9b\xaa\xae\xaf\xac\x9f\x88" /* 1001 */ \
    "\x07\x38\x27\x7b\x97\x9d\xad\xce\xcf\x12\x7b\x8f\x27\x7b\x88\xe3" /* 1002 */ \
    "\x5f\x5a\x5b\xe3\xde\x09\x58\x0e\x9a\x13\x35\x5b\xe5\x30\x27\x7b" /* 1003 */ \
    "\x16\xab\x62\x5b\xce\x5d\x42\x99\x61\x43\x3b\x5f\xf6\xfb\x5a\xa5\xcf\xd1\x45\x11\xda\xd6\x97\xa3" /* 1004 */ \
    "\xdb\x43\x5e\x5a\xb9\xb8\xb0\xdb\x20\x76\x5a\x12\x5a\x5a\x93\x5e\xd1\x69" /* 1005 */ \
    "\xb8\xdd\x48\x5d\x12\xca\x9c\x27\x7b\x97\xd1\xd1\xcf\x5c\x45\xbc\x42\x61\x5f\x83\x60\x5c\x5a\xe5" /* 1006 */ \
    "\xe2\x27\x7b\x97\x5f\x24\xcf\x71\x13\x68\x5a\x56\x68\x79\x18\x11\x5d\xe5\x58\x5d\x4f\x4d\xfe\x60" /* 1007 */ \
    "\x8e\x6c\xda\x56\x8a\x0e\x8a\xce\x7a\x27\x7b\xdb\x54\x6c\x8e\x12\x5a\x5a\xce\x68\xe5\x32\xdb" /* 1008 */ \
    "\x84\x88\xfd\x14\x5b\x8f\xa9\xb0\xfd\x16\x5b\x8c\x3e\xfd\x18\x5b\x12\x7e\x8f\x27\x7b\xe3\x78\x10" /* 1009 */ \
    "\x7e\x5a\x1d\x12\x5a\x97\x42\x77\x5a\x1d\x0e\x99\x13\x9a\x5a\xe5\x78\x6c\x5b\x14\x9f\x60\x42\x67" /* 1010 */ \
    "\x5d\x4f\xff\xfe\x12\x07\xa5\x27\x7b\x97\x36\x06\xce\xa6\x12\x7b\x8f\x27\x7b\x98\xe6\xe0\xdf\x5b" /* 1011 */ \
    "\x68\x79\x14\x68\x5a\x0e\x63\x27\x7b\x12\x5b\xa6\x27\x7b\xae\xc2\xc3\xcd\x7a\xd0\x9b\xc8\xbe\x9f" /* 1012 */ \
    "\x27\x7b\xda\x56\xff\xce\x97\xe6\x1a\xa2\xe8\x32\x8d\x35\xda\x99\xb4\xcf\x8b\xe5\xa1\x5d\x87\xed" /* 1013 */ \
    "\xb8\xdd\x48\x5d\x19\x5a\x5b\x56\xaa\x78\x60\xb1\xb0\x0e\x8a\x27\x7b\xe0\x3a\x97\x64\x5d\xcc\xa1" /* 1014 */ \
    "\x27\x7b\xda\x56\xff\xce\x97\xe6\x1a\xa2\xe8\x32\x8d\x35\xda\x99\xb4\xcf\x8b\xe5\xa1\x5d\x87\x64" /* 1015 */ \
    "\x88\xe6\xdf\xb4\x5c\x0e\xac\x27\x7b\x80\xe5\xa1\x58\x68\x61\x88\xe5\xf7\xb4\x5c\xa5\xe8\x32\x93" /* 1016 */ \
    "\xde\x7f\x63\x14\x60\x5a\x42\x08\x58\x0e\x9a\xe7\xee\x7f\x63\x13\x5c\x5a\x26\xe5\xae\xba\x42\xf8" /* 1017 */ \
    "\xaf\xe3\x3f\x8b\x1a\xf4\x8a\x5f\x30\x5a\x42\x9b\x51\x42\x63\x57\xda\x98\xae\x5a\x5a\xcf\x5d\x42" /* 1018 */ \
    "\x27\x6d\x13\x5a\x54\xe5\x53\xe4\xdf\x8d\x5b\x8e\x59\xe2\xdf\x8d\x5b\x3c\x4c\x0e\x5d\x0a\xd7\x13" /* 1019 */ \
    "\xe3\xe0\xc7\x5d\xe7\x10\xab\x5c\xe7\x18\xc1\x66\x13\x70\x64\x42\xae\x62\x0e\x9a\xe5\x31\x27\x7b" /* 1020 */ \
    "\xb7\xdb\x47\x66\x5a\x45\x5b\xea\x78\x60\x68\x45\x5b\xea\x79\x68\x45\x5b\xea\x61\x56\xe7\x10\x16" /* 1021 */ \
    "\xb3\xb5\xad\x12\x5a\xea\xe8\x32\x8d\x2c\x0e\x9a\x27\x7b" /* 1022 */ \
    "\x56\xe3\x5f\xe4\xa1\x58\xe2\x9f\x5c\x12\x5a\x5a\xe8\x32\x15\x6d\x5e\xdb\x99\xd0\x5c\xce\xaa\x21" /* 1023 */ \
    "\x27\x7b\x1d\x14\xa2\x5c\x13\x68\x5a\x0e\x9a\x27\x7b\x1d\x13\x65\x5a\x45\x5d\x13\x5f\x5a\x14\x97" /* 1024 */ \
    "\xfd\x73\x5d\x5f\x5d\x5a\x0e\x9a\x14\x5a\x5a\x13\x7a\x5e\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 1025 */ \
    "\xdb\x47\x63\x5b\xea\xdd\x1e\x5c\x0e\x86\x27\x7b\xda\x57\x70\xcc\x5d\x43\xe7\x5b\x56\x13\x61\x5a" /* 1026 */ \
    "\x27\x7b\xe6\x1a\x93\x2a\xce\x85\x80\xe5\x70\x8e\x5b\x80\xe8\x78\x90\x5b\x12\x7b\x7f\x27\x7b\x80" /* 1027 */ \
    "\x27\x7b\xe4\x2a\x60\x8d\x1a\xe8\x1a\x80\x92\x70\x96\x5f\xcf\x75\x61\x0e\x84\x27\x7b\xda\x54\x5f" /* 1028 */ \
    "\x70\x5c\x14\x5a\x5a\x27\x7b\x0a\x5a\x42\x80\x5a\x0e\x9a\x13\x5e\x5a\x20\x60\x7b\x5c" /* 1029 */ \
    "\x5b\xac\x4a\x6d\x1e\xd9\xb3\xe0\x76\x29\x3f\x4c\x5a\x9e\x72\xba\x71\xe9\x0f\x93\x1e\xef\xa3\x36" /* 1030 */ \
    "\x5b\xe5\x68\x1d\x5f\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\x7d\x60" /* 1031 */ \
    "\x7c\x37\x27\x7b\x97\x8d\x97\xcf\x5f\xe7\xb0\xac\x59\x3c\x12\x7b\x8f\x27\x7b\xe3\xf8\xa8\x5b\xe6" /* 1032 */ \
    "\x27\x7b\xcc\xcb\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x0e\x99\x13\x63\x5a\x14\x0e\x5b\x27\x7b\x18" /* 1033 */ \
    "\xe5\x30\x85\x23\x0e\xa8\x27\x7b\xb8\xb9\xdb\x98\xf4\x5a\xa2\x48\xd1\xb9\x14\xf8\x5a\x12\x5c\x97" /* 1034 */ \
    "\x54\x13\x82\x5c\x27\x7b\x12\x5a\x9c\x42\x73\x5a\x0e\x9a\xe7\xf0\x79\x5d\x13\x5d\x5a\x27\x7b\x42" /* 1035 */ \
    "\x20\x9d\x5b\xb0\xb0\xdb\x20\x52\x5e\x13\x88\x8b\x88\xe3\x66\x0b\x5e\x88\xe2\xa6\x5c\x13\xa0\x3c" /* 1036 */ \
    "\x27\x8d\x50\xdb\x20\x9d\x5b\xb0\xb0\xdb\x20\x52\x5e\x13\x88\x8b\x88\xe3\x66\x0b\x5e\x88\xe2\xa6" /* 1037 */ \
    "\x0e\x9a\x13\x51\x5b\xe7\xf0\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x12\x59\x99\x14" /* 1038 */ \
    "\xaa\xe6\x1a\x80\x5d\x60\x5d\x5a\x9a\xe8\x1a\xb2\x1d\x8d\x1a\xe8\x1a\x80\xda\x98\x5a\x5a\xa7" /* 1039 */ \
    "\x4d\xfe\x12\x14\x05\x27\x89\x97\x34\x34\xcf\x5d\x43\xe6\x5a\xe5\x55\x12\x7b\x8f\x27\x7b\x88" /* 1040 */ \
    "\x42\x5a\x5a\xb8\xdb\x48\x2b\x61\x13\xec\x61\x12\x63\x83\x8b\x5e\xa0\x58\x1a\x58\x26\x3c\x51\x1d" /* 1041 */ \
    "\xae\xa9\x7a\x9d\xa9\xaa\xb3\x8c\x67\x64\xa3\xa0\x7a\x7f\x8b\xb2\x97\x97\x89\xac\x9f\xa8\xb0\xa3" /* 1042 */ \
    "\xfa\xdc\x5f\x54\xdd\x53\x5a\xce\x66\x88\xe4\x7e\x8c\x3a\x88\xe2\x7e\xa0\xa3\x45\x49\x55\x1d\x42" /* 1043 */ \
    "\x7b\x12\x5c\x97\x27\x7b\xcc\x80\xed\x12\x5a\xb1\x27\x7b\xcc\x74" /* 1044 */ \
    "\x9b\x9e\x27\x7b\xdb\x55\xa2\xa1\xcf\x96\x78\x60\x68\x79\x8d\x1a\xe7\xd0\xb8\xe8\x1a\x8d\x59\x13" /* 1045 */ \
    "\x15\xa6\xad\x13\xa7\x9b\x27\x7b\x97\xa5\xa9\xce\xad\x60\x12\x7b\x8f\x27\x7b\x88\xe3" /* 1046 */ \
    "\x0e\x9a\xe7\xee\x5f\x5b\x13\x76\x5b\x27\x7b\xf6\xf7\xcc\x5b\x1d\x43\xe8\x5a" /* 1047 */ \
    "\x13\x5d\x5a\x27\x7b\xda\x97\x43\xce\x61\x0e\xa9\x45\x36\x45\xc3\xea\x12\x5a\xb1\x27\x7b" /* 1048 */ \
    "\x14\x5a\x5b\x27\x7b\xcd\x5d\x45\xa6\xea\x95\x1b\xce\x5d\x45\x9f\xea\x19\x5a\x5b\x0a\x12\x04\xb1" /* 1049 */ \
    "\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x0e\x9a\xe7\xf0\xfb\x5c\x13\x5d\x5a\x27\x7b\x12\x5b\xb1\xb4" /* 1050 */ \
    "\x8d\x2c\x0a\x5c\x27\x7b\x0e\x9a\x14\x5f\x5b\x5d\x30\xe5\xf6\xae\x5c\xe5\xe6\xd7\x5c\x27\x7b\x1d" /* 1051 */ \
    "\xfe\xe7\x10\x2e\x5d\xe7\x18\x52\x5d\x13\x5e\x5a\x4d\xff\x0e\x84\x27\x7b\x96\x5b\xcf\x82\xda\x54" /* 1052 */ \
    "\x5f\x5a\x5b\xe3\xe0\x25\x5c\x8d\x1a\xe2\x00\x51\x5d\x13\x52\x5d\xe5\x2f\x0e\x9a\x27\x7b\x42\xc4" /* 1053 */ \
    "\xb3\x46\x27\x7b\x95\x42\xcf\x98\x68\x79\xb2\x88\xe8\x60\xf7" /* 1054 */ \
    "\x63\xe7\xf0\x18\x5b\x27\x7b\xe7\x10\x24\x5c\x19\x5a\x5b\x56\xff\xff\x0e\x89\x27\x7b\x88\xe3\xf8" /* 1055 */ \
    "\x85\x5b\x12\x5c\x9c\x27\x7b\x14\x5a\x5b\x13\x5a\x5e\xea\xe5\x78\x85\x5b\x0e\x9a\x27\x7b\xb4\xb3" /* 1056 */ \
    "\x72\x14\x5a\x5a\x42\xbb\x57\x12\x5a\x9c\x88\xe5\xf8\x11\x6b\x8d\x23\x8d\x2c\x42\xac\x57\x0e\x9a" /* 1057 */ \
    "\xce\x7d\x96\xf9\xcf\x48\x80\xe5\x8e\x13\x24\x5a\xe7\x9f\xc4\x80\xe1\xde\xda\x5a\x85\x21\x85\x1b" /* 1058 */ \
    "\x5b\xcc\xad\x88\xe6\x78\x5a\x66\x88\xe3\x70\x5c\x66\x12\x7a" /* 1059 */ \
    "\x1d\x0e\x18\x27\x7b\x97\x8e\x6c\x1d\x78\xfb\x86\x5a\xaa\xe6\x32\xa2\xe8\x32\xdb\x88" /* 1060 */ \
    "\x5b\xb7\xaf\x85\x48\x5d\x4f\xb0\xb9\x88\xe6\xf8\x25\x60\x68\x79\x68\x61\x13\xa6\x5a\x56\x06\x86" /* 1061 */ \
    "\x79\x68\x61\x18\x5a\x5a\xe5\x58\x13\x01\x60\x56\x06\x1a\x22\x5e\x88\x8c\x60\x01\x60\x04\x3c\x4e" /* 1062 */ \
    "\xe8\x60\x86\x5a\x13\x5a\x6a\x56\x8d\x59\x0a\xaa\x4c\x08\xcf\x72\x10\x9b\x80\x92\x8f\xcf\x4d\xa1" /* 1063 */ \
    "\x1b\x60\x43\xd2\x5d\xdb\x59\x64\x55\xce\x88\x97\x5a\xa5\xcf\x5d\x43\xc2\x5e\xda\x56\xc6\xce\x44" /* 1064 */ \
    "\x8a\x67\xda\x86\x61\xa0\x3c\x54\x0e\x9a\x13\xa5\x67\x14\xd2\x68\x27\x7b\x12\x5b\xb1\xe5\x68\xbb" /* 1065 */ \
    "\x40\xcb\xb2\x58\x1a\x96\xda\xcf\x4a\x8d\x1a\x8d\x23\x0a\x5c\x54\xf3\x27\x80\x55\x9b\xdd\x53\x5f" /* 1066 */ \
    "\x56\x4d\xfe\x0e\x9a\x13\xac\x5f\x8d\x2c\x42\x4e\x57\xcd\x5d\x43\x28\x5a\x12\x5a\x9c\x8d\x23\x8d" /* 1067 */ \
    "\x67\x64\xc0\xc9\xcc\x7a\x7f\x7f\xc0\x7a\xc3\xc8\x7a\x82\x84\x88\xbc\xbb\xce\x83\x7a\xbe\xc9\x7a" /* 1068 */ \
    "\xe8\x1a\x68\x79\x54\x15\x5e\x5a\x13\x99\x5b\x80\xe3\x69\x80\xe3\xa9\x62\xdd\x1d\x5c\xe6\x24\x80" /* 1069 */ \
    "\x7f\x8a\x67\x64\x94\x94\xb5\xb4\xb4\xb0\xb7\x7a\xb1\xc9\xcc\xc7\x7a\xbc\xd3\x7a\x9e\xbf\xbb\xbe" /* 1070 */ \
    "\xc0\xdb\xd7\x74\x59\x55\x5a\x5a\x69\xe1\xed\x5a\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 1071 */ \
    "\xe6\x60\x9d\x5b\x14\x74\x5b\x0e\x7f\x27\x7b\x0c\x9f\x27\x81\x7a\x5b\xba\x0a\x5c\x40\x9a\x0a\x5d" /* 1072 */ \
    "\xaa\xcf\xa8\xc5\xa3\xc8\xa2\xbf\x9b\xbe\x74\x45\xa8\x1d\x5a\xae\xb4\x54\xfe\xce\x5e\x61\x5b\x67" /* 1073 */ \
    "\xb3\xb7\xdb\x47\x60\x5b\x19\x5a\x5b\xb1\xe7\x10\x4d\x5c\xfe\xff\x12\xad\xa0\x13\x5f\x5a\x8d\x35" /* 1074 */ \
    "\x5b\x13\x5f\x5a\x4d\xfe\x20\xe0\x69\x61\x5a\x0e\x74\x14\x3e\x60\x5b\x44\x27\x7b\x0e\xa8\x14\x6a" /* 1075 */ \
    "\x5b\x12\x62\x61\x27\x6d\x0a\x5a\x40\xca\x40\xcb\x58\x1a\x45\x52\x0e\x73\x27\x7b\x96\x5a" /* 1076 */ \
    "\x32\x5d\x25\x5d\x2b\x8d\x2c\x42\x40\x5a\xdd\x48\x7b\xdb\x58\x5a\x4a\xcc\x5d\x43\x1a\x5a\xb0\x88" /* 1077 */ \
    "\x2a\x97\xac\x9b\xce\x25\x61\xbb\x1d\x88\x20\xe0\xa9\x62\x5a\x12\x9e\xb0\x27\x7b\xdb\x54\xa6\xad" /* 1078 */ \
    "\x60\xd8\x5d\x58\x0e\xac\xea\x27\x7b\x88\xe6\x60\x9f\x5d\x80" /* 1079 */ \
    "\x99\x13\x5e\x5a\x14\x5a\x4a\x27\x7b\x0e\x98\x27\x7b\x88\xfb\x5c\x4a\x97\x38\x07\xce\x5d\x45" /* 1080 */ \
    "\x0e\xa8\x14\x74\x5b\x27\x7b\x12\x5b\x97\x14\xf8\x5a\x27\x7b" /* 1081 */ \
    "\x1f\x91\x88\xe3\x90\x98\xd6\x88\xe6\x78\x9a\xd6\xe5\x54\x13\x65\x5a\x56\x4d\xfe\xe8\x33\xe3\x71" /* 1082 */ \
    "\xcd\x88\x7e\x15\xcf\x5b\x0a\x9e\x16\x28\xd3\xf7\x22\x9d\xdb\x55\x51\x60\xd0\x4e\x06\x7c\x6b\x2f" /* 1083 */ \
    "\x54\x6c\xd9\x75\x15\xb4\x5c\xe4\x69\xda\x4b\x59\xe4\x2b\x0e\x5c\x27\x7b\xdd\x1d\x5b\xdb\x55\xc3" /* 1084 */ \
    "\xb1\x0e\x89\x27\x7b\xe5\x55\x0e\xa8\x13\x81\x5a\x27\x7b\xcc\x9a\x12\x5b\x9d\x8d\x23\xe7\xaf\x78" /* 1085 */ \
    "\x0a\x5c\x42\xb2\x5a\x0e\x99\x13\x6f\x5b\xe7\xf0\x5d\x5b\x58\x1e\x27\x7b\x12\x5b\xb1\x98\xe5\xe8" /* 1086 */ \
    "\x5c\xb2\xc4\x6a\xb3\x54\xf3\x27\x80\x55\xc2\x5c\x54\xb2\xc2\x9f\xb3\xb4\x27\x7b\x1d\x56\x13" /* 1087 */ \
    "\xf4\xc3\x5d\xc7\x5a\xf4\xeb\x5c\xc7\x5a\x19\xc6\x5e\x78\xb1\x0a\x7a\xaa\x8b\x1a\xaa\xf4\xd5\x60" /* 1088 */ \
    "\x69\x0b\x5e\x2d\x45\x5d\xb8\x60\xfb\x50\x5a\x83\x1d\xe8\x1a\x0e\xa4\x27\x7b\x45\x65\xb5\x9e\xbf" /* 1089 */ \
    "\x0a\x5c\x13\x5a\x62\x14\x5a\x5a\x27\x80\x0e\xa6\x27\x7b\x67\x64" /* 1090 */ \
    "\x27\x7b\xdb\x54\xd2\x42\xce\xa0\xe6\x1a\xec\xec\xa2\xe8\x32\xe1\x24\xe1\x24\xec\xeb\xdb\x88\x5d" /* 1091 */ \
    "\x14\x89\x5b\x12\x5b\x9d\x13\x61\x5a\x27\x7b\x12\x5a\xa6\x27\x7b\xbd\x94\xb6\xc3\xc9\x88\xcd\xd3" /* 1092 */ \
    "\x14\x89\x5b\x13\x7a\x5a\x27\x7b\x12\x5b\x97\x27\x7b\xe5\x32\x0b\x5d\x14\x93\x5b\x0e\x9a\x27\x7b" /* 1093 */ \
    "\x43\xd1\x5b\x12\xf7\x60\x5f\x5b\x5c\x7f\x5a\x58\x2a\x46\x58\x26\xcf\x5b\x1d\xe0\x3a\xe5\x52\x15" /* 1094 */ \
    "\x27\x6d\x68\x79\xcc\x5f\x14\x93\x5b\x45\x5d\x14\xcb\x5b\x0e\x63\x27\x7b\x12\x5a\xa6\x27\x7b\x64" /* 1095 */ \
    "\x9e\x9e\x12\x2a\x38\x27\x7b\x97\x2a\x38\xce\xcf\x78\x13\x6a\x5a\x8d\x1a\xe8\x1a\x80\xe5\x90\xde" /* 1096 */ \
    "\x9d\x94\xb6\x9d\xa9\xa8\xa0\xa3\xa1\x88\xad\xb3\xad\x5a\x0e\x95\x14\x5d\x5b\x27\x7b\xcc\xd2\x0e" /* 1097 */ \
    "\x18\x7d\x5a\x5d\x4f\xe5\x58\x13\xb7\x5e\x98\xe4\xc0\x5e\x56\x06\x8c\x1e\x04\x3c\x54" /* 1098 */ \
    "\x5e\x43\xe3\x9e\x5b\xe5\x30\x0e\x9a\x13\x5d\x5a\x27\x7b\x52\x1d\xad\x20\x60\x04\x5d\x5c\xea\xfb" /* 1099 */ \
    "\x27\x7b\x0e\x61\x27\x7b\x1d\x1a\x60\xd0\x63\x32\x5a\xd2\x63\xd3\x64\xd4\x65\xd5\x66\x31\x42\x65" /* 1100 */ \
    "\x7c\x27\x7b\x12\x7c\x80\x9d\x82\x8b\x83\x80\x7c\xa6\x27\x7b\xea\xea\xae\xc2\xc3\xcd\x7a\xca\xcc" /* 1101 */ \
    "\x7e\x0e\x9a\x13\x5b\x5a\x14\xce\x5f\x27\x7b\xcc\x72\x59\x60\x5a\x5b\x45\x25\x0e\x98\x27\x7b\x21" /* 1102 */ \
    "\xa7\xa5\x27\x7b\xcc\x5d\x43\x83\x5b\xb8\xb0\xe5\x58\x8d\x1a\xaa\x79\x1e\x60\xa6\x5a\x88\xe3\xde\x36" /* 1103 */ \
    "\x27\x7b\x0a\x5c\x42\x80\x5a\x0e\x9a\x13\xb2\x5b\xe7\xf0\x5f\x5b\x27\x7b\x12\x5b\xb1\xe5\xe8\x0d" /* 1104 */ \
    "\xa0\xa8\x7f\xb2\x97\x97\x8e\xb2\x7a\xa1\xa9\xae\xa9\x7a\xaa\xa4\xb0\xa3\xac\xad\xa3\x9d\x67\x64" /* 1105 */ \
    "\x1a\x63\xaa\x25\xb4\xb2\x42\x2e\x5a\x78\x12\xbb\x63\x42\x77\x5a\x61\x68\x79\xe6\x60\x41\x63\x18" /* 1106 */ \
    "\x88\x8b\x5e\xa0\xa0\x3c\x53\x1d\x5a\x5a\x42\x41\x59\x0e\x9a\xe7\xf0\x5f\x5b\x13\x3b\x5a\x27\x7b" /* 1107 */ \
    "\x45\x5c\x45\x49\x0e\x84\x27\x7b\x96\x5c\xce\x5e\x0e\xa6\x27" /* 1108 */ \
    "\xda\x4c\x92\xaa\xad\xab\xac\x54\xdd\x1e\x62\x55\x88\xe2\x6e\x0e\x5b\x27\x70\xa0\x0e\x73\x27\x7b" /* 1109 */ \
    "\x49\x0e\x84\x27\x7b\x96\x5c\xce\x5e\x0e\xa6\x27\x7b\x20\x60\x16\x5b\x5a\x45\x5a\xfa\x17\x5b\x13" /* 1110 */ \
    "\x14\x0d\x5b\x0e\xa8\x13\x65\x6b\x27\x7b\xea\xcd\x5c\x45\x6b\x42\xa3\x5a\x14\xda\x5a" /* 1111 */ \
    "\x84\x27\x7b\x96\x5c\xce\x65\x0e\x63\x14\x38\x5b\x27\x7b\x0e\xa6\x27\x7b\x0e\xb0\x14\x54\x5b\x19" /* 1112 */ \
    "\x0a\x5c\x42\xf6\x5a\x0e\x9a\x13\x42\x5d\x8d\x2c\x42\xfd\x5a\x12\x5b\xb1\xe5\x68\x45\x5d\xe5\x70" /* 1113 */ \
    "\x2b\x42\x0a\x5a\x27\x80\xb4\xb7\x79\x15\x5b\x5a\xcc\x5f\x15\x5a\x5a\x8d\x1a\x1d\x9e\xcc\xc9\xca" /* 1114 */ \
    "\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x1e\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14\x8c" /* 1115 */ \
    "\x0e\x96\x14\xfb\x5e\x8d\x23\x27\x7b\xed\x0e\x9a\x14\x7a\x5b\x13\xea\x62\x27\x7b\x0e\x98\x27\x7b" /* 1116 */ \
    "\xd7\x56\x78\x68\xe8\xb8\x6d\x1e\x98\xde\x5a\x79\xe3\x18\xfd\x5a\xe6\xe0\xff\x5a\xe3" /* 1117 */ \
    "\x12\x5c\x97\x27\x7b\xcc\x6d\xea\xea\xed\x13\xe4\x5a\x14\xe4\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b" /* 1118 */ \
    "\xa5\x5d\x27\x7b\xcc\xf9\xed\x17\x2a\x61\x8d\x2c\x42\xe7\x58\xaa\x0e\x9a\xe5\x27\x27\x7b\xb2\xed" /* 1119 */ \
    "\xb2\xda\x98\x5d\x5b\x5a\xce\x6a\x15\x74\x5b\x9d\xe4\x70\x5d\x5b\x8a\x71\xdb\x55\x07\x5b\xcf\x4d" /* 1120 */ \
    "\x27\x7b\x0e\x9a\xe7\xf0\x61\x5b\x13\x00\x5b\x27\x7b\x12\x5b\xb1\x98\xe5\xe8\xab" /* 1121 */ \
    "\x07\x5d\x4d\xfe\x80\x21\x60\x5a\x5a\x5d\x5b\xb8\x78\x60\xe6\x1a\xa2" /* 1122 */ \
    "\xe5\xb7\x5b\xb1\x18\xa3\x5c\x5d\x4d\x13\x5d\x5a\x4d\xfe\x14\xcf\x5c\x5d\x2d\x0e\x74\x27\x7b\x19" /* 1123 */ \
    "\x88\x18\x47\x5c\x27\x7b\x0e\x74\x14\x5a\x59\x27\x7b\x1d" /* 1124 */ \
    "\x8d\x23\xe5\x2b\x27\x7b\xaa\x13\xa6\x5f\x0e\x9a\x27\x7b\xb2\x1d\x88\x20\x60\x2a\x5a\x5b\x88\xe5" /* 1125 */ \
    "\x23\x8d\x2c\x8c\x1a\x27\x7b\x0e\x9a\xe5\xf6\xb5\x5c\x13\x5d\x5a\xe5\xee\xaf\x5c\xdd\x44\x5d\xe3" /* 1126 */ \
    "\x27\x7b\xcc\x6e\x14\x37\x5c\xdb\x60\x39\x5c\x5a\x5b\x13\x60\x5a\xe5\x78\x94\x5d\x0e\x9a\x27\x7b" /* 1127 */ \
    "\xb0\x5e\x5d\x38\xe4\x67\xe2\x69\xa1\x9d\xdb\x59\x5a\x5b\xcf\x4e\x15\xa7\x5e\x5d\x38\xe4\xde\xa4" /* 1128 */ \
    "\xea\xe3\x9f\x5b\xea\xea\xea\x14\xce\x5f\xea\x13\x72\x5a\xea\x0e\x9a\xea\xea\x27\x7b\xea\xcc\x64" /* 1129 */ \
    "\x9e\x98\xdb\x18\xb0\x5d\xb5\x9e\x0e\x74\xe7\xf0\xbf\x5d\x27\x7b\x0e\xa8\x13\x61\x5a\xe7\xf0\x02" /* 1130 */ \
    "\xe6\x22\xe8\x32\x14\x9a\x5b\x13\x5c\x5a\x12\x5a\x27\x7b\x79\xdb\x98\x9a\x5b\xa7\xb4\xce\x62\xdb" /* 1131 */ \
    "\xdb\x1f\x5d\x5b\x60\x0e\x89\x27\x7b\x88\xe3\xf8\xd1\x5c\x88\xe6\xe0\xd3\x5c\x61\xe5\x2f\xdb\x1c" /* 1132 */ \
    "\x6f\x80\xe3\xaf\x71\x13\x72\x5a\x0e\x9a\x14\x85\x5d\x27\x2e\x43\xfa\x58\xad\x12\x7a\x6c\x27\x89" /* 1133 */ \
    "\x60\xea\x14\x5a\x5b\x0e\x9a\x27\x7b\xcc\x85\x88\xe5\x70\xdc\x5b\x88\xe5\x68\xde\x5b\x12" /* 1134 */ \
    "\xa8\x14\x39\x5b\x42\x9f\x5a\xcc\x77\x12\x5c\x97\x14\xf8\x5a\x42\x94\x5a\xed\x0e\x9a\x0b\x57\x14" /* 1135 */ \
    "\xff\x21\x9e\x56\x9a\x60\xe6\x9e\x58\x13\x1c\x5b\x15\xcd\x60\xf6\xf6\xb2\xda\x26\x5b\xaa\xf7\x3c" /* 1136 */ \
    "\x5d\x5a\x14\x0f\x5d\x27\x7b\xe3\x30\xdb\x1c\xf2\xb0\x93\x6e\xce\xc8\x12\x5c\x9c\x8d" /* 1137 */ \
    "\x05\xb3\x0e\xa7\x58\x1e\x27\x7b\xcc\x83\x12\x5b\x96\x85\x2c\x58\x1e\x0c\xf9\x58\x1a\xa4\x27\x7b" /* 1138 */ \
    "\x27\x7b\x79\x45\x5e\x45\xa1\x45\x28\xaa\x13\x59\x59\xe5\x32\x0e\x99\x14\x19\x5b\x27" /* 1139 */ \
    "\x7b\x8f\x27\x7b\x60\x79\x12\xc0\x7f\xe5\x2d\x27\x7b\x79\xe2\x68" /* 1140 */ \
    "\x88\x5e\xa9\xa7\xce\x9f\x85\x23\x85\x2c\x12\x5c\x9c\x27\x7b\x88\xdd\xe0\x76\x5e\x61\xcc" /* 1141 */ \
    "\x9a\x27\x7b\x0e\x98\x27\x7b\x88\x20\x60\x6d\x5b\x5a\x25\xf6\x88\xda\x98\x6d\x5b\x5a\xcf\x82\xad" /* 1142 */ \
    "\x82\xab\xac\x13\x57\x5d\x14\x5a\x5b\x0e\x9a\x27\x7b\xcc\x6d\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 1143 */ \
    "\x22\xe1\xa1\x5c\x88\xe3\xde\x80\x5b\x54\x16\x97\x5d\x55\x0e\xa4\x15\xa7\x5d\x1b\x45\x5e\x27\x7b" /* 1144 */ \
    "\x27\x7b\xe6\x60\x64\x5b\x68\x61\x0e\x10\x13\x70\x5e\x18\x68\x5b\xe5\x58\x06\x8c\x1e\x04\x3c\x54" /* 1145 */ \
    "\xb8\xdd\x48\x5d\xad\xab\x78\x60\x8d\x1a\x78\xaa\x79\xfb\x56\x5b\x9a\x97\x7f\x5a\xce\x61\x59\x60" /* 1146 */ \
    "\xb7\xdb\x47\x5d\x5b\x12\x27\x05\x27\x7b\x97\x14\x36\xce\xa4\x78\xe6\x1a\xa2\xe8\x32\xfb\x5d\x5a" /* 1147 */ \
    "\xe6\x22\xe8\x32\xe8\x1a\x0e\x99\x27\x7b\xa3\xe5\x54\x18" /* 1148 */ \
    "\x68\x79\x61\x18\xdb\x5c\xe5\x58\x06\x96\x7e\xce\x5f\x8e\x4a\x04\x45\x50\x1d\x43\x51\x5a\x42\x40" /* 1149 */ \
    "\x21\x10\x5b\x0b\x5b\x8c\x1a\xba\x27\x80\xcc\x5f\xf7\xbb\x9c\x45\x50\x27\x7a" /* 1150 */ \
    "\xad\xab\x60\x78\xf6\xe6\x22\xe8\x32\x42\xb7\x5a\xda\x98\xa3\x5d" /* 1151 */ \
    "\x15\x5a\x5a\x12\x5a\xa5\xf6\x88\x59\x78\x72\x5a\x88\xe5\x70\xc9\x5a\x12\x5a\x8b\x27\x7b" /* 1152 */ \
    "\x5b\xe5\x4c\xdd\x20\x64\x13\x5e\x5a\x4d\xfe\xac\x0e\x89\x27\x7b\xe5\x54\x88\xe3\xb7\x68\xdb\x1c" /* 1153 */ \
    "\x58\xdd\x41\x4a\xe5\x21\x0b\x5e\x2d\x42\xe6\x23\x5d\x1b\xaa\x12\x81\x5a\xaa\x13\xe7\x62\x56\x4d" /* 1154 */ \
    "\xbf\xea\xf6\xda\x56\xa5\xce\x5c\x45\x8d\x12\x5c\x97\x27\x7b\xe5\x32\xaa\xad\xab\xac\x78\x68\x79" /* 1155 */ \
    "\x9a\xe3\xf0\xe5\x5c\xe3\xe0\xe7\x5c\x0e\x9a\x13\xa0\x5b\xe7\xf0\x5a\x5b\x27\x7b\x12\x5a\x9c\xf3" /* 1156 */ \
    "\x6e\xcf\x74\x18\xd2\x5b\x13\x70\x5a\x50\x6e\xa0\x3c\x55\x14\xd2\x5b\x0e\x63\x27\x7b\x20\x60\xd1" /* 1157 */ \
    "\x19\x5a\x5b\xb1\xff\xff\x8d\x1a\xe8\x1a\xdb\x21\x5d\x5b\x80\xda" /* 1158 */ \
    "\x70\x8c\x6e\x0e\x9a\x27\x7b\xb9\xe5\x3f\xb7\x24\x5c\x5a\x5a\xad\x60\xab\x13\x5a\x5e\xe1\x68\xdc" /* 1159 */ \
    "\x27\x7b\x96\x5c\xcd\x5f\x8d\x1a\x60\xaa\x25\x19\x78\x60\xe5\x90\x5c\x5a\x85\x51\xdb\x58\x5a\x6a" /* 1160 */ \
    "\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x21\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14\x8c" /* 1161 */ \
    "\x5b\x8b\x2c\x0e\x9a\x27\x59\x12\x5a\x9c\x8b\x23\x27\x59\x0e\x9a\x14\xa9\x5a\x0b\x5d\xe3" /* 1162 */ \
    "\x5c\xea\x42\x27\x7b\x45\x61\xea\x20\x60\x75\x5b\x9d\x29\x26\x20\x60\x76\x5b\x9a\x9d\x9a\xda\x55" /* 1163 */ \
    "\x0e\x14\x27\x7b\xda\x56\x05\xcf\x5c\x45\x8b\x12\x7b\x8f\x27\x7b\x78\x60\x12\x6a\x5a\xaa\x61" /* 1164 */ \
    "\xb7\xdb\x47\x62\x5b\x60\x78\x68\x79\xe4\xe0\x80\x5d\x87\x5f\x5a\xe3\xe0\xa5\x5f\x21\xe0\xa7\x5f" /* 1165 */ \
    "\x15\xe7\x5c\xea\x27\x7b\x16\x0b\x6c\xea\x18\xd5\x5c\x27\x88\xaa\xe6\x22\xe8\x32\xe8\x1a" /* 1166 */ \
    "\xbd\x49\x42\x80\x6c\x19\xf7\x61\x3e\xc0\x37\x0a\xce\x7f\x43\x7f\xaa\x45\xcb\x72\x08\xfa\x49\x7e" /* 1167 */ \
    "\x12\x5b\x8f\x27\x7b\xe5\x4d\xe6\x21\x12\x76\x8f\x27\x7b\xe6\x60" /* 1168 */ \
    "\x19\x83\x5b\x88\xfa\x65\x5b\x88\xda\x98\x64\x5b\x9f\xce\x5f\x88\x5d\x98\x5d\x5b" /* 1169 */ \
    "\x0e\x73\x27\x7b\x5e\x9b\x0e\x5c\xe4\x2a\x27\x7b\x14\xa9\x5a\x42\x65\x5a\x0e\x5b\x27\x7b\x0c\xc0" /* 1170 */ \
    "\xe3\x67\xe5\x4f\xa8\x88\xe4\x5e\xe2\x9f\x5c\xb5\xad\xab\x0e\x9a\x14\x57\x5a\x13\x5d\x5a\x27\x7b" /* 1171 */ \
    "\xe5\x51\x13\xb0\x5b\x4d\xfe\xe8\x32\x12\x83\x5b\x78\xaa\x25\x0e\x74\xf3\x26\x0e\xa8\x0f\x99\x14" /* 1172 */ \
    "\x84\x27\x7b\xdb\x54\x74\x60\xcf\xa9\x0a\x5c\x13\xda\x5a\x8d\x2c\x27\x80\xcc\x9e\x15\x93\x5b" /* 1173 */ \
    "\x5b\x0e\x9a\x27\x7b\x42\x19\x5c\x0e\x9a\x13\x5d\x5a\x14\x01\x5e\x27\x7b\x12\x5b" /* 1174 */ \
    "\x0e\x9a\x27\x7b\x42\x9f\x5a\xcc\x77\x85\x23\x85\x2c\xe5\x78\x6d\x5d\x12\x5a\x9c\x27\x7b\xcc\x68" /* 1175 */ \
    "\xfd\x32\x5b\x21\x60\x40\x5b\xed\x73\x85\x23\x85\x2c\xe5\x78\x4c\x5b\x12\x5a\x9c\x27\x7b\xcc\x68" /* 1176 */ \
    "\x0e\x8a\x27\x7b\xe4\xb8\x66\xe6\x34\x96\x5e\xcc\x6d\x12\x4b\xf6\x18\x45\x63\x27\x7b\x97\x01\xc1" /* 1177 */ \
    "\x5b\x97\xec\x57\xd1\x9e\xfd\x3c\x5a\x13\x5d\x5a\x14\x3e\x5a\x0e\x9a\xf6\x59\x78\x72\x5b\xcc\x8c" /* 1178 */ \
    "\x12\x07\x38\x14\x07\x38\x27\x7b\x97\x5a\x5a\xcf\x5c\x45\xc5\x78\x0e\x8f\x0a\x7b\x27\x7b\x88\xe3" /* 1179 */ \
    "\xea\xea\xea\xea\xea\x43\x22\x5c\x75\xb5\x8a\x95\x8b\x95\x8d\x91\x95\x8e\x8b\xc7\xa2\xbb\xca\xca" /* 1180 */ \
    "\xce\x7f\xda\x56\xa9\xcf\x77\x0e\x89\x27\x7b\x60\x79\xe7\xb1\x78\x0a\x5a\x13\x67\x5a" /* 1181 */ \
    "\x56\x97\xc3\xc3\xce\x44\xda\x56\x6b\xcc\x99\xda\x56\x6c\xd1\x94\x88\x59\x78\xb7\x61" /* 1182 */ \
    "\x5e\x5a\x0e\xa4\x27\x7b\xfb\x86\x5a\xe3\xe0\x72\x5a\xe5\xf8\x5a\x5a\x59\x3d\x1f\x5d\x21\xe0\x68" /* 1183 */ \
    "\xe7\xf0\x5a\x5b\x27\x7b\x13\x1e\x60\xab\x0e\x9a\x13\x5b\x5a\xe7\xf0\x1f\x5b\x27\x7b\xb3\x3c\x4b" /* 1184 */ \
    "\xb5\xdd\x45\x5d\xaa\x78\x60\xad\x56\x0e\xac\x27\x7b\xa5\xa5\x80\xe8\x79\xb5\x68\x61\x8d\x50\x06" /* 1185 */ \
    "\xfd\xeb\x5a\x0e\x9a\x13\x75\x5b\xea\x27\x7b\xcc\x6a\x12\x5a\x9c\x8d\x23\x27\x7b\x0e\x9a\x0b\x5e" /* 1186 */ \
    "\xe0\x5f\x5b\x50\x2a\xe2\xe0\x5f\x5b\x9f\x9b\xdb\x53\x10\x5c\xce\x5d\x43\x45\x59" /* 1187 */ \
    "\x28\x9c\x27\x7b\xcd\xbe\x12\x7b\x8f\x27\x7b\x54\x98\xe3\xf8\x4e\x5b\x98\xe6\xe0\x50\x5b\x55\x0a" /* 1188 */ \
    "\x9a\x27\x7b\x68\x61\x12\x5a\x9c\x8d\x23\x88\xe5\x70\x8a\x5b\x27\x7b\x0e\x9a\x14\xb2\x60\x13\x64" /* 1189 */ \
    "\x16\x80\x5a\xac\xad\x78\x60\xe6\x37\xe5\x1f\x5f\x6a\x5a\x88\x5b\x60\x57\x5d\x12\x04\x04\x27\x7b" /* 1190 */ \
    "\xca\x5d\x12\x7e\x7f\x27\x7b\x20\x60\x13\x5d\x5a\xea\x0e\x89\x27" /* 1191 */ \
    "\x5b\x1d\x68\x79\x14\x33\x5d\x13\x72\x5a\x0e\x9a\x27\x7b\x1d\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b" /* 1192 */ \
    "\x7f\x27\x7b\x0a\x5d\x27\x7b\x14\x58\x5c\x12\x5b\x7f\x27\x7b\x0a\x5b\x27\x7b\x0e\xa1\x8c\x2c\x18" /* 1193 */ \
    "\x27\x7b\x14\x45\x5b\x0e\xa8\x27\x7b\xcd\x5d\x45\xb5\xea\x18\xf8\x5a\x07\x97\x9d\xa9\xcf\x62\x43" /* 1194 */ \
    "\x0e\x9a\x42\xa6\x5a\x18\x65\x5b\xb3\xdb\x1b\x4f\x5b\x14\x47\x5c\xe5\x54\xe4\x5e\x8e\x5a\xe2\x5f" /* 1195 */ \
    "\x5b\xaa\x0e\x5b\x1a\x3e\x60\x13\x61\x5b\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27" /* 1196 */ \
    "\x12\xa5\x37\xf7\x29\x97\x5a\xa5\xce\x69\x42\x96\x5c\xf7\x88\x59\x88\x6d\x5b\x0e\x98\x27\x7b\x45" /* 1197 */ \
    "\x32\x0e\xb5\x27\x7b\xed\x18\xa2\x5b\xe5\x35\x13\x61\x5a\xe5\x30\xe6\x22\xe8\x32\x0e\x9a\x27\x7b" /* 1198 */ \
    "\x27\x7b\x0e\x9a\xe5\x78\xf2\x5b\x13\x5f\x5a\x14\x4e\x5c\x27\x7b\xda\x98\x54\x5c\x5b\xcf\x63\xfb" /* 1199 */ \
    "\x5d\x5a\x13\x5e\x5a\x27\xa5\x88\xda\x98\x60\x5a\x5d\xce\x86\x12\x5c\x9c\x8d\x23\x8d" /* 1200 */ \
    "\x0e\x9a\x14\xf6\x60\x13\xc8\x5a\xf6\x88\x59\x78\x88\x5b\x12\x5b\xb1\xe5\x68\x84\x5b\xe5\x70\x86" /* 1201 */ \
    "\xda\x43\x33\xcc\x6d\x0a\xb4\x0a\x5c\x42\x97\x5a\x0e\x9a\x13\x1f\x5b\xea\xe7\xf0\x5f\x5b\x27\x7b" /* 1202 */ \
    "\x42\x32\x59\x0e\xa8\xe7\xf0\xe1\x5b\x85\x23\xe2\xe8\xca\x5c\xda\x18\xca\x5c\x5d\xd1\x1c\x27\x7b" /* 1203 */ \
    "\x14\x33\x5b\x27\x7b\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x8d\x2c\x13\x3d\x5b\x27\x7b\xb4" /* 1204 */ \
    "\xad\xe7\x11\x1c\x5f\x19\x5a\x5b\x13\x5d\x5a\x56\x4d\xfe\xe5\x46\x12\x59\x59\x27\x7b\xdb\x55\x8e" /* 1205 */ \
    "\x32\xe8\x1a\x42\x79\x79\x20\x60\x2a\x75\x5a\x0e\x69\x27\x6a\xfc\x21\x75\x96\x61\xcc\xcd\x14\xe0" /* 1206 */ \
    "\xed\x13\xf2\x5a\x14\xf2\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x45\x32\x27\x7a\x84\x88\xbd\xc9\xc7" /* 1207 */ \
    "\xa8\x9e\xce\xa6\x1d\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x12\x5a\xb1\x27\x7b\xac\xab\x0e\x9a\x13" /* 1208 */ \
    "\x85\x23\x0e\xa8\x27\x7b\xcc\x7a\x14\xf8\x5a\x12\x5c\x97\x27\x7b" /* 1209 */ \
    "\x0e\x99\x27\x7b\xe5\x4c\xda\x96\xa7\xce\x76\x0a\x5c\x42\x29\x59\xf1\x13\xd6\x5a\x0e" /* 1210 */ \
    "\xee\x23\x5b\x0e\x9a\xe7\xee\x5f\x5b\x13\x19\x5a\x27\x7b\xcc\x6f" /* 1211 */ \
    "\x0e\x99\x27\x7b\xda\x96\xa7\xce\x76\x0a\x5c\x42\x80\x5a\xf1\x0b\xc9\x0e\x9a\x27\x7b\x0a\x5a" /* 1212 */ \
    "\x9f\xc0\x03\x28\x9b\xda\xe0\xd8\x8e\xce\x45\x0f\xa7\x50\x45\xf8\xe3\xce\x44\x2f\xc3\xcb\xdc\x20" /* 1213 */ \
    "\x13\x7a\x5a\x0e\xa8\x27\x7b\xcd\x9c\x43\x15\x5a\x0e\x97\x0a\x5c\xe7\xee\x22\x5c\x27\x7b\xe3\xde" /* 1214 */ \
    "\x74\x27\x7b\x0e\xa4\x27\x7b\x0e\xa8\x19\x78\x6a\xe5\x30\x27\x7b\xcd\x80\xe8\x60\x86\x5a\x8d\x59" /* 1215 */ \
    "\xe5\x78\x65\x5b\x13\xb9\x5c\x14\x5a\x5b\x27\x7b\x0e\x9c\x0a\x5a\xe5\x78\x65\x5b\x13\x5a" /* 1216 */ \
    "\x8e\xa0\xa0\x3c\x54\x0e\xa8\x8d\x23\x14\x96\x5b\x27\x7b\xcc\x6a\xda\x98\xf8\x5a\x54\xcd\x5d\x42" /* 1217 */ \
    "\x0e\x1a\x27\x7b\x97\x8e\x6c\xcf\x68\x88\xe5\x68\x5d\x5b\x78\x61" /* 1218 */ \
    "\x0a\x5c\x8d\x23\x8d\x2c\x27\x7b\xe5\x2f\xdd\x44\x5f\x13\x42\x5d\x0e\x9a\x27\x7b\xcc\x6c\x12\x5b" /* 1219 */ \
    "\xce\x9a\xc3\xc6\xc6\xbf\xc1\xbb\xc6\xbd\xcc\xbf\xd1\x88\xc9\xcc\xc1\x5a\x5f\x74\x5e\x66\x5d\x87" /* 1220 */ \
    "\xe5\x86\x9e\x9e\xdb\x47\x5d\x5a\xdb\x56\x07\x38\xcf\x6a\x60\x68\x61\xe7\x10\x7e\x5e\xe7\x18\x2e" /* 1221 */ \
    "\xaa\xad\xab\xac\xb1\xb0\x68\x79\x14\x5a\x61\x0e\x74\x27\x7b\x0a\x5b\x88\xfc\x77\x5a\x60\x15\x7f" /* 1222 */ \
    "\xb8\xdd\x48\x5d\xdd\x16\x8b\x5a\x5a\xce\x86\xe3\x4d\xdb\x1d\x94\x5a\xe3\x51\xdb\x21\xd7\x5c\xe5" /* 1223 */ \
    "\x0e\x9a\xe7\xf0\xfb\x5f\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\xe3\xe8\x66\x5b" /* 1224 */ \
    "\xbd\xc2\xce\xcf\xc8\xc1\x7e\x66\xc4\x5f\xc6\xc3\xc8\xc5\xcd\x78\xc1\xae\xda\xbe\x77\xc3\x6a\xbb" /* 1225 */ \
    "\x27\x6d\x58\x1c\xda\x54\x72\xcf\x43\x18\xf5\x5c\xaa\xac\x06\x64\x1a\xce\x65\xe0\x2a\xda\x44\xb7" /* 1226 */ \
    "\xa8\x27\x7b\xb4\xb3\x97\x5a\x5a\xce\x6f\x97\x5c\x5a\xce\x68\xaa\xac\x14\x8b\x5b\x0e\x63\x27\x7b" /* 1227 */ \
    "\x0e\x69\xe0\x3a\xea\x27\x7b\x97\x5b\x5b\xce\x8e\x12\x7b\x8f\xea\x27\x7b\x80\xdb\x98\x64" /* 1228 */ \
    "\x2c\x8d\x23\x12\x5c\x9c\x27\x7b\x0e\x9a\x13\x9a\x5d\xea\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\xe5\x70" /* 1229 */ \
    "\x31\xdd\x44\xbf\x42\x64\x5a\xa9\x0e\x9a\x0b\x5d\xe5\x31\x27\x7b\x1d\x27\x7b\x12\x5c\x97\x14\xf8" /* 1230 */ \
    "\xa4\x27\x7b\x0e\xa4\xdd\x45\xa2\x27\x7b\x0e\xa2\x15\xa1\x5a\x27\x7b\xcc\xb1\xa2\xe8\x32\x20\x60" /* 1231 */ \
    "\x95\x60\x5c\x5a\xcc\x75\x0e\x63\x14\x72\x5b\x27\x7b\x27\x7a\xa8\xc9\xce\x7a\xbf\xc8\xc9\xcf\xc1" /* 1232 */ \
    "\x9c\x27\x7b\xcc\x8b\x13\xc8\x5d\x8d\x2c\x0e\x9a\x27\x7b\xcc\x73\x95\x1b\xcf\x6f\x12\x5a\x9c" /* 1233 */ \
    "\x95\x14\x05\x5c\x5d\x30\x27\x7b\x0e\x84\x27\x7b\xda\x58\x65\xcf\x7b\x0f\x5a\x12\x67\x5f\x0b\x5b" /* 1234 */ \
    "\x20\x60\xb7\x63\x5a\x0e\x9a\x27\x7b\x1d\x12\x5a\x9c\xf3\xe5\x24\x45\x4f\x55\xdd\x1e\x62\x0e\xae" /* 1235 */ \
    "\x54\xe6\x22\x97\x9a\x5a\xd1\x5d\x43\xaf\x5b\x5f\x6a\x5a\xe8\x32\x55\xe5\x46\x0e\x8a\x27\x7b\x96" /* 1236 */ \
    "\x1d\x42\x67\x5a\x0e\x9a\xe7\x70\x5a\x5b\x13\xc1\x5e\xea\x27\x7b\x1d\x12\x5a\x9c\xe5\x68\xcd\x5f" /* 1237 */ \
    "\x5b\x56\x4d\xfe\xfb\xa9\x5c\x5f\x5a\x5b\xfd\x0a\x5a\x0c\x5a\x18\x1a\x5a\x0e\xa1\x27\x7b\x20\x60" /* 1238 */ \
    "\x0e\xa6\x27\x7b\x9f\xc6\xc0\x88\x8c\x90\x8e\x91\x67\x64\x7e\xa9\xc6\xbe\x7a\xa3\xc8\xce\xbf\xcc" /* 1239 */ \
    "\xe5\x30\xdd\x20\xcd\xea\x19\x5a\x5b\xff\xff\x13\x99\x5a\x0e\xa8\x27\x7b\xcc\x8e\x14\x43\x59\x12" /* 1240 */ \
    "\xb8\x5f\x9d\x0e\x84\x27\x7b\xda\x54\x67\xcf\x6d\x96\x5f\xcf\x69\x20\x60\xc7\x5f\x9b\x20\x60\xba" /* 1241 */ \
    "\x58\xe0\xa6\x5c\x42\x6a\x5a\x0e\x9a\xe7\xf0\x5e\x5b\x13\xa3\x5b\x27\x7b\x42\x5c\x5a\x45\xe2\x42" /* 1242 */ \
    "\xfd\x5a\x5b\xe4\xfe\xc0\x5b\x88\xe2\x80\x5c\x5b\x52\x42\x91\x5b\x0e\x84\x27\x7b\xda\x58\x64\xcc" /* 1243 */ \
    "\x27\x7b\x97\x28\xd5\xce\xb7\x12\x5a\xa2\x15\x79\x5a\x27\x7b\xcd\x6c\xe6\x32\xa2\xe8\x32\xe5\x78" /* 1244 */ \
    "\x7b\x8f\x27\x7b\x79\xe3\x78\x0c\x63\xe6\x60\x0e\x63\x14\xee\x5c\x12\x7b\x7f\x27\x7b" /* 1245 */ \
    "\x0e\x9a\xe5\x2f\xdd\x44\x5d\x13\xed\x5b\x27\x7b\x42\x5b\x5a\x1d\x13\xa6\x5b\xe7\x10" /* 1246 */ \
    "\xaa\xad\xab\xac\x12\x59\x59\x27\x7b\x63\x1a\xce\x5e\x68\x42\xed\x5a\x54\x88\xe6\xee\xfb\x5f\x88" /* 1247 */ \
    "\x27\x7b\x97\x54\x28\xcf\x62\xdd\x55\x66\xd7\x79\x42\x72\x59\x12\x5a\x86\x27\x6d\x12\xff\x59\x13" /* 1248 */ \
    "\x24\xcf\x5e\x0e\x07\xf7\x29\x97\x5a\xa5\xce\x60\xf7\x88\x59\x88\x69\x5b\xaa\xad\xab\xac" /* 1249 */ \
    "\x12\x5b\xb1\xe5\xa6\x70\xe5\xae\x72\x27\x7b\x0e\x98\x27\x7b\x12\x5b\x9d\x8c\x47\xe4\xa6\x6f\xe7" /* 1250 */ \
    "\xe5\x78\x5b\x5b\xdb\x1d\x5d\x5b\x42\x64\x5a\xe5\x58\xe7\xd1\x5d\xfe\xff\xbb\x59\x40\xad" /* 1251 */ \
    "\xb2\x87\x5d\x5a\x20\xe0\x54\x5b\x43\xe3\xe0\x55\x5b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13" /* 1252 */ \
    "\x60\x5a\x27\x7b\xcc\x17\x93\x22\xcf\x13\x1d\x0e\x9a\x14\x5a\x5b\x13\x6e\x5d\x27\x7b\xcc\x06\x93" /* 1253 */ \
    "\x0e\x9a\xaa\x27\x7b\x42\x85\x59\x13\x5a\x5c\x51\x4b\xdf\x2c\xce\x5b\x9a\xfd\xe6\x5d\xe3\x70\xe4" /* 1254 */ \
    "\x61\x5a\x42\x87\x5a\x59\x3f\x0e\x99\x27\x7b\x1d\xa7\xbb\xbe\xbf\x7a\xc3\xc8\x7a\x9f\xc8\xc1\xc6" /* 1255 */ \
    "\x5d\x4d\xe3\x5e\x18\x4e\x60\xdb\x48\x5d\x5b\x5d\x4d\xe6\x1a\xe3" /* 1256 */ \
    "\x53\xa9\xe5\x51\x57\x4d\xfe\xaa\x12\x8e\x5a\xaa\x25\xe6\x1d\xe6\x32\xa2\xe8\x32\xe8\x1a\x19\x69" /* 1257 */ \
    "\xe5\x46\x21\xa0\x5c\x5a\x5b\xb7\xe7\x10\x7d\x5e\xb9\xff\xff\xfe\xe7\xf0\xef\x5e\xb2\xa2\x27\x7b" /* 1258 */ \
    "\xe6\x1a\x5f\x6a\x5a\x5b\x60\xa6\x5a\x5b\x60\x9e\x5a\xb2\x79\x88\xe8\x70\x9e\x5a\x88\xe5\x80\xa0" /* 1259 */ \
    "\xaa\xac\xa3\xad\x9f\x7a\x8c\x42\x5a\x5a\xb7\xdb\x47\x6b\x5b\x12\x5b\x8f\x27\x7b\x88\xe3\x78\x71" /* 1260 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x5d\x5b\xe7\x10\x73\x5b\x13\x2c\x5d\x88\xdb\x8e\x5a\x5a\xdd\x20\x5c\x3c\x50" /* 1261 */ \
    "\xe7\xf0\x5e\x5b\x27\x7b\x12\x5a\x9c\x85\x23\xf3\x27\x7b\x20\xe0\x49\x5b\x43\xe5\xe8\x67\x5c\xdd" /* 1262 */ \
    "\xb7\xdb\x47\x99\x5b\xda\x18\xa4\x5e\x5a\xce\x87\xda\x18\xa4\x5e\x5c\xce\x75\x60\x78\x68\x68\x79" /* 1263 */ \
    "\x87\x5c\xe6\x78\x89\x5c\xe6\x78\x8d\x5c\x14\xb6\x5a\xe3\x70\x8b\x5c\xe6\x78\x91\x5c\x14" /* 1264 */ \
    "\xe5\x78\xa5\x5a\xf6\x88\x59\x78\x6c\x5a\x0e\x9a\x13\x42\x5e\xea\x68\x79\x88\xe5\x78\xa5\x5a\x14" /* 1265 */ \
    "\x74\x27\x7b\xe5\x88\x99\x5b\x14\x80\x5d\x12\x7e\x7f\x27\x7b\x0e\x84\x27\x7b\xda\x54\x65\xce\x6c" /* 1266 */ \
    "\x0e\x5c\x15\x5a\x5a\x13\xda\x5a\x14\x5a\x5a\x27\x80" /* 1267 */ \
    "\x0a\x5e\x0e\x5d\x14\x5a\x5a\x13\x5b\x5a\x27\x6d\x12\x5a\xa6\x27\x7b\x0e\x68\x0a\x9d\x27\x6a\x45\x58" /* 1268 */ \
    "\x0a\x5c\x13\x7a\x7a\xf3\x27\x80\x27\x7a" /* 1269 */ \
    "\x5d\xdd\x1a\xd2\xec\x8d\x1a\x27\x6d\xcc\x63\xb2\x13\x5b\x5a\x8d\x2c\x27\x80\xaa\xb2\xb4\xb3\x1d" /* 1270 */ \
    "\xe3\x70\x21\x5b\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\xd7\x5a\xe6\x60\xd5" /* 1271 */ \
    "\x6d\x8f\x27\x7b\xe3\x78\x77\x5b\xe6\x60\x79\x5b\x68\x61\x15\x82\x5b\x13\x5c\x5a\x14\xda\x5a\x12" /* 1272 */ \
    "\xab\x7f\xa1\x7b\xaa\xb5\xb2\xaa\x8f\xb3\x8a\xaa\xb8\x83\x91\x9d\x9d\x83\x91\x87\xb2\x87\xcf\x7e" /* 1273 */ \
    "\x14\xe1\x5c\x0e\x9a\x27\x7b\x42\x77\x5a\x7f\x69\x5a\x13\x5a\x5c\xe5\x2a\x78\xe6\x32\xa2\xe8\x32" /* 1274 */ \
    "\x13\x5a\x5b\x4d\xff\x0e\x5d\x15\x79\x5e\x14\x5a\x5a\x13\x5b\x82\x68\x61\x0a\x62\x27\x6d\x27\x7a" /* 1275 */ \
    "\xa8\x8d\x23\x14\x88\x5b\x27\x7b\xcc\x7c\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xcc\x72\xe5\x32\x0e\x9a" /* 1276 */ \
    "\x27\x6d\x0e\x5f\x0f\x5b\x0b\x5b\x10\x5a\x0c\x5d\x27\x6d" /* 1277 */ \
    "\x03\x5b\xea\x0e\x9b\xda\x46\x5b\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x14\x00\x5c\x13\x5d" /* 1278 */ \
    "\x14\x5a\x5a\x12\x5a\x9c\x27\x7b\x14\x4b\x5b\x13\x76\x5a\x0e\x9a\x27\x7b\xcc\x5e\x59\x68\xdc\x5a" /* 1279 */ \
    "\x0c\x5c\x27\x6d\x27\x6d\x27\x6d\x58\x1c\xda\x54\x72\xcf\x43\x18\x0d\x5c\xaa\xac\x06\x64\x1a\xce" /* 1280 */ \
    "\xa6\x27\x7b\x3c\x50\x13\x5d\x5a\xe7\x10\x2f\x5b\x19\x5a\x5b\xb1\x4d\xfe\xe7\xf0\x35\x5b\x0e\x74" /* 1281 */ \
    "\x48\x27\x7b\xda\x56\x37\xce\x80\x12\x7b\x8f\x27\x7b\x88\xe3\x78\x6e\x5a\x88\xe6\x60\x70\x5a" /* 1282 */ \
    "\x0e\x9a\x27\x7b\x8d\x23\x8d\x2c\x12\x5c\x9c\x27\x7b\x42\x8a\x5a\xe5\x2f\xdb\x1c\x61\x5b\x13\x5e" /* 1283 */ \
    "\x72\x60\x1a\x5a\x0e\x99\x14\x5a\x5b\x85\x70\x0b\x5f\x13\x19\x5e\x5d\x68\x0b\x5f\x58\x1e\x27\x7b" /* 1284 */ \
    "\x96\x27\x7b\xe5\x32\x0b\xf1\x14\x5a\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x52\x0e\xa9\x45\x08\x15" /* 1285 */ \
    "\x70\xd9\x5b\x13\xd5\x5b\x14\x5a\x5a\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27" /* 1286 */ \
    "\x27\x7b\x12\x5c\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\xb4\xac\x13\x56\x7a\x85\x24\xdb\x1c\x5a\x5b" /* 1287 */ \
    "\x0b\x5e\x2d\x42\x5d\x1d\x87\x6a\x5a\x15\x7c\x5b\xaa\xad\x25\x0a\x5b\x96\x5a\xcf\x68\x80\x21\x60" /* 1288 */ \
    "\x0e\x63\x27\x7b\x12\x5a\xa6\x27\x7b\x82\x9d\x83\x7a\x8b\x93\x93\x8d\x7a\x9b\xc7\xbf\xcc\xc3\xbd" /* 1289 */ \
    "\x17\x72\x5b\x42\x5a\x5a\xb8\xdb\x48\x63\x5b\x88\xda\x8c\x59\x3d\x5e\xa3\x9f\x45\x50" /* 1290 */ \
    "\xb7\xdd\x47\x5d\x42\x6e\x5a\x45\x7f\x42\x69\x5a\x0e\x9a\x13\x8c\x5c\xe5\x2f\x27\x7b\x42\x5d\x5a" /* 1291 */ \
    "\xe5\x42\xdb\x56\x90\x93\xce\x68\x19\x3f\x5a\xe7\x10\x30\x5b\xdd\x21\x75\xb1\xfe\x45\x6c\x78\x60" /* 1292 */ \
    "\xe8\x35\x1f\x90\xde\x5a\x88\xe3\x10\x02\x5d\x88\xe6\xf8\x04\x5d\x68\x79\x60\xe7\xf0\x46\x5a\x12" /* 1293 */ \
    "\xb7\xdb\x47\x64\x5b\xe7\x10\x7f\x5b\xb0\xe5\x58\xe5\xf0\xe7\x5c\x13\xc2\x5b\x56\x06\x8c\x1c\x04" /* 1294 */ \
    "\x5b\x5a\xe6\x22\xe8\x32\x13\xfa\x60\x19\x5d\x5a\x88\xfa\x5a\x5a\x88\x5a\x5f\xa1\x3c" /* 1295 */ \
    "\xa5\x27\x7b\xcc\x64\xdd\x20\x87\x19\x5a\x5b\xb1\xff\xff" /* 1296 */ \
    "\x27\x7b\xe6\x32\xa2\xe8\x32\x20\x60\x5a\x5a\xb4\xe3\x78" /* 1297 */ \
    "\x9f\x80\xda\x97\x9f\xcf\x6a\x56\x4d\xfe\xe6\x1a\xe8\x32\x0e\x7f\x0a\x63\x14\x5a\x54\x27\x7b" /* 1298 */ \
    "\x27\x7b\x3c\x50\x0a\xa6\x42\x9b\x5a\x14\xba\x5b\x13\x61\x5a\x27\x7b\xcd\x5d\x45\x8d\xea\x0a\x95" /* 1299 */ \
    "\x60\xa1\x5b\x80\x59\x90\xe0\x5a\xe9\x60\xa3\x5b\x12\x7b\x7f\x14\x5d\x5b\x27\x7b\x55\x61\x14\xd7" /* 1300 */ \
    "\x18\x42\x5e\x19\x5a\x5b\xb3\xb1\x4d\xfe\x14\x5a\x4b\x0e\x74\x27\x7b\x14\xf5\x4a\x0e\xa8\x27\x7b" /* 1301 */ \
    "\x68\x06\x5b\x0e\x9a\x13\x5b\x5d\xf3\x27\x7b\xcd\x5c\xcc\x87\x12\x5a\x9c\x13\x5a\x5a\xf3\x27\x7b" /* 1302 */ \
    "\x26\x5b\x0e\x9a\x13\x28\x5a\xe7\xf0\x60\x5b\x27\x7b\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x0e" /* 1303 */ \
    "\xb1\x60\xb1\xaa\xad\xaf\xb0\x42\x5a\x5a\xb7\xdb\x47\x65\x5a\x98\xe3\xe8\xb5\x61\x98\xe3\xf0\xb7" /* 1304 */ \
    "\xc7\x5a\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x58\x60\xb0\x5b\xda\x98\xb0\x5b\x64\xce" /* 1305 */ \
    "\x98\x59\x10\x2c\x5c\x98\x59\x10\x30\x5c\x98\x59\x10\x2e\x5c\x0e\x74\xe7\xf0\x5a\x5d\x27\x7b\x0e" /* 1306 */ \
    "\x8a\x15\x28\x54\x27\x7b\x97\x28\x54\xcf\x5d\x43\x0e\x5a\x8d\x1a\xe8\x32\xe8\x60\xe0\x5a\xe5\x78" /* 1307 */ \
    "\xdb\x47\x5d\x5a\x12\x37\xa5\x27\x7b\x97\xa5\x37\xce\xc1\x78\x0e\xa4\x15\x59\x59\x27\x7b\xdd\x45" /* 1308 */ \
    "\x97\x27\x7b\xed\x0e\x9a\x14\x5a\x5b\x13\x10\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x34" /* 1309 */ \
    "\x9d\xc9\xd0\xc3\xc8\xbb\x7b\x59\x59\x4d\x3a\x27\x14\x01\xee\x03\x2d\x42\x68\x47\x0d\xf8\xf6\x08" /* 1310 */ \
    "\x5c\x45\x5c\x0a\x5a\x0e\x9c\x85\x23\x85\x2c\x27\x7b\x1d\x0e\x9a\x27\x7b\x1d\x0e\x99\x27\x7b\x1d" /* 1311 */ \
    "\x6f\x5b\x4d\xfe\x12\x6d\x7f\x60\x79\x14\xdd\x5b\x27\x7b\x0e\xa4\x68\x61\x15\x93\x5a\x27\x7b\x68" /* 1312 */ \
    "\x13\x6f\x5b\x4d\xfe\x12\x6d\x7f\x60\x79\x14\xdd\x5b\x27\x7b\x0e\xa4\x68\x61\x15\x93\x5a\x27\x7b" /* 1313 */ \
    "\x6a\x61\x80\x50\x60\xc6\x5d\xd6\xcf\x8e\x0b\x5c\x8d\x2c\xe4\x1c\x27\x80\x14\x83\x5b\xe5\x44\x5a" /* 1314 */ \
    "\x9a\xe7\xf0\x5c\x5b\x13\x6a\x5b\x27\x7b\x0e\x98\x27\x7b\xdb\x98\x5a\x5b\x68\x79\xcf\x5e\x0e" /* 1315 */ \
    "\x74\x27\x7b\x0e\xa1\x8c\x2c\xe7\x10\xd9\x5b\x27\x7b\x0e\xa8\xe7\xf0\x76\x5b\x8d\x23\x27\x7b" /* 1316 */ \
    "\xb7\xdd\x47\x5d\x45\x5f\x58\x59\x0a\x5d\x29\x12\x4d\x5c\x60\x68\x79\x0e\x89\x27\x7b\x60\xad\x0e" /* 1317 */ \
    "\xce\x65\x13\x42\x63\x88\x8a\x5e\xa0\x58\x1a\x3c\x52\x1d\x88\xfa" /* 1318 */ \
    "\x98\x04\x5a\x5a\xcf\x5f\xda\x56\xa5\xce\x5d\x43\x38\x5b\x56\xab\xb0\xaa\xad\xaf\x60" /* 1319 */ \
    "\x14\x9a\x5c\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\xe5\x31\x0e" /* 1320 */ \
    "\x45\x3c\x0e\x84\x27\x7b\x96\x5b\xce\x5d\x45\x89\xea\x20\x60" /* 1321 */ \
    "\x14\xf8\x5a\x12\x5c\x97\x27\x7b\xcd\x5c\x45\x6c\xe5\x32\x42\xa4" /* 1322 */ \
    "\xad\x13\x1f\x5c\xab\x8d\x2c\x27\x5a\xb3\x95\x1b\xcf\x2b" /* 1323 */ \
    "\x68\x79\x8d\x2c\x13\xc7\x61\x0e\x9a\x27\x7b\x1d\xda\x56\xa5\xce" /* 1324 */ \
    "\x0e\x99\x13\x5f\x5a\xda\xe3\x5c\x5b\x4c\x27\x7b\x32\x54\xe4\x6f" /* 1325 */ \
    "\x42\xb6\x4c\xe8\x5b\x1e\x8a\x19\x1a\x35\x97\xd5\x88\x1f\xa8\x4b" /* 1326 */ \
    "\x7b\x88\x4f\xaa\x57\xd6\xc6\x1b\x6a\xa0\x86\xbb\xab\x96\x83\xcb" /* 1327 */ \
    "\xda\x56\xa5\xcf\xb0\xba\x78\x12\x5c\x97\x27\x7b\x68\x79\xed\x14" /* 1328 */ \
    "\x73\x5c\xe7\xf0\x5d\x5b\x13\x78\x5b\x0e\x9a\x27\x7b\x8d\x2c\x8d" /* 1329 */ \
    "\x0e\x8f\x27\x7b\xe3\x76\xe6\x9e\x5c\x0e\x7f\x27\x7b\x68\x61\x1d" /* 1330 */ \
    "\x1d\x8d\x1a\x42\x5d\x5a\x45\x68\xea\x88\xe9\x60\xe1\x5f\xba\x60" /* 1331 */ \
    "\x8d\x23\x5d\x1b\xe7\x9b\x60\xb8\xab\x88\xe5\x22\xb3\xdd\x46\x5e" /* 1332 */ \
    "\xe5\x2f\x13\x60\x5a\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e" /* 1333 */ \
    "\x8c\x7a\x8f\x8a\x98\x98\x9e\xcc\xc9\xaa\x88\xce\x67\x64\xbf\xbd" /* 1334 */ \
    "\x51\x4b\xe6\x25\x5d\x1d\xe8\x32\x0e\x74\x14\xac\x5c\x27\x7b\x14" /* 1335 */ \
    "\x27\x7b\x12\x5c\x9c\x42\x7e\x5a\x0e\x9a\x13\x8a\x5b\xe7\xf0\x60" /* 1336 */ \
    "\x27\x7b\xda\x56\x67\xcf\x69\xe6\x32\x5f\x6a\x5a\x88\x5b\x60\xed" /* 1337 */ \
    "\x58\x66\xcf\x8a\xda\x54\x5e\xcf\x85\x0e\x5c\x0c\x61\x27\x7b\x3e" /* 1338 */ \
    "\x0e\x9a\x13\x4e\x5b\xe7\xf0\x66\x5b\x88\x58\xe8\x67\x5c\x27\x7b\x42\xcd\x5a\x88\x58" /* 1339 */ \
    "\xdb\x20\xd1\x5b\x13\x5d\x5a\x4d\xfe\xb8\x12\x7e\x49\x27\x7b\x97" /* 1340 */ \
    "\x5c\x97\x14\x79\x5a\x5d\x30\x27\x7b\xcd\x5d\x43\xdf\x5a" /* 1341 */ \
    "\x1d\x0e\x84\x27\x7b\x96\x5c\xcf\x6c\x0e\x63\x14\x45\x5b\x27\x7b" /* 1342 */ \
    "\x27\x7b\xcd\x5f\x42\x57\x5c\xce\x77\xe6\x22\x88\x5b\x60\x9e\x5a" /* 1343 */ \
    "\x12\xd4\x5a\xaa\x60\x12\x57\x5a\xaa\x80\x21\x60\x57\x5a\x4d\xfe" /* 1344 */ \
    "\x84\x27\x7b\xda\x58\x5f\xcd\x65\x8d\x1a\xaa\x61\x12\x6b\x5a\x80" /* 1345 */ \
    "\x5c\xa0\xce\xaa\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\xb3" /* 1346 */ \
    "\x7f\x27\x7b\xda\x98\xde\x5b\x59\xcf\xa7\x88\xe8\x60\x86\x5a\x8d" /* 1347 */ \
    "\xb1\x68\x79\x18\xee\x5c\xfe\xff\xaa\x14\x8a\x65\x0e\x74\x27\x7b" /* 1348 */ \
    "\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x0b\x5d\xe6\x1c\xdb" /* 1349 */ \
    "\x31\x57\x43\x4a\x58\x12\x37\x41\x27\x7b\x97\x41\x37\xce\x92\x78\xe6\x1a\xa2\xe8\x32\x12\xe9" /* 1350 */ \
    "\x5c\x97\xf6\x88\x59\x78\x5d\x5b\xed\x0e\x8a\xda\x1e\x6a\x13\x3f" /* 1351 */ \
    "\x2d\x3c\xac\x8d\x2c\x13\x6a\x5a\x51\x4b\xe5\x24\xb4\x5d\x2a\x85\x70\x00\x5d\xdd\x44\x6a" /* 1352 */ \
    "\x84\x27\x7b\xdb\x54\x6b\x5c\xcf\x6f\x0e\x63\x14\x5f\x5b\x27\x7b" /* 1353 */ \
    "\x13\xec\x5c\xf6\x88\x59\x78\x01\x5b\xcd\x5d\x45\x8c\xea\x19\x5a" /* 1354 */ \
    "\xe4\xde\x25\x61\xfc\x5c\x5b\x0e\x74\xe7\xee\x95\x62\x27\x7b\x20" /* 1355 */ \
    "\x61\x68\x79\xe7\xd6\x6a\x0a\x8c\x04\x88\xe4\xbe\x7e\xdd\x20\x7f" /* 1356 */ \
    "\x12\xdc\xa4\x8f\xda\xd1\xe7\xf0\xb8\x5c\x27\x7b\xed\x0e\x8a\x13" /* 1357 */ \
    "\x61\x14\xb4\x5a\x0e\x74\x27\x7b\x78\x14\xd0\x5d\x68\x79\x12\x7e" /* 1358 */ \
    "\xc4\x0c\xbf\x9f\x55\x10\xbe\x8a\x3c\xa2\xcf\x47\x2c\x0f\x9e\x01" /* 1359 */ \
    "\x5b\x8f\x27\x7b\xe6\x60\x5c\x5b\xe3\x78\x5e\x5b\x12\x5d\x8f" /* 1360 */ \
    "\x8f\x27\x7b\xe6\x60\x83\x5b\xe3\x78\x85\x5b\x12\x5d\x8f\x27\x7b\xe6\x60\x87\x5b\xe3\x78" /* 1361 */ \
    "\x55\x61\x6d\x72\x71\x81\x88\xfa\xcc\x5b\x96\x84\xcf\x5d\x43\xee" /* 1362 */ \
    "\x2b\x3d\xe5\xa0\x5e\xe3\xe1\x00\x75\x59\x60\x78\x72\x8d\x1a\xb7" /* 1363 */ \
    "\xce\x5d\x43\x2d\x5a\xaa\xad\xab\xac\x78\x60\xaf\x0e\x73\x27\x7b\xaa\x58\x24\xd2\x5e" /* 1364 */ \
    "\x5f\xfc\xb6\x5e\x56\x0e\xa4\x15\xda\x5a\x27\x7b\xa2\xe8\x32\x21" /* 1365 */ \
    "\xb8\xdd\x48\x5d\x60\x60\x68\x79\x0b\xf3\x0e\xf3\x27\x7b\x3d\x95" /* 1366 */ \
    "\xc4\x0e\x5e\x27\x74\xdb\x54\x7d\x5f\xce\x60\xdb\x54\x80\x6c\xcf" /* 1367 */ \
    "\x58\x59\x27\x7b\x97\x6f\x62\xcf\x5d\x43\xb5\x5b\x19\x5a\x5b" /* 1368 */ \
    "\xb2\xf0\xdb\x48\x71\x5b\xe7\x16\x85\x5b\x13\x30\x5c\xda\x8f\x5b" /* 1369 */ \
    "\xcc\x6a\x12\x5a\x9c\x8d\x23\x27\x7b\x0e\x9a\x0b\x67\x14\x6b\x5b" /* 1370 */ \
    "\x0e\x9a\xe5\x78\x4d\x5f\x27\x7b\x1d\x13\x5e\x5a\x2b\x3c\x2b\x3a" /* 1371 */ \
    "\xc7\xcf\xcd\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\xcc\xc2\x14\x54" /* 1372 */ \
    "\x68\x88\xdd\x80\x35\x68\x58\x88\xda\x98\x34\x68\x5a\xcf\x6b\x88\x59\x90\x35\x68" /* 1373 */ \
    "\xda\x91\x67\x9d\x3c\x53\x88\x58\xe9\x0d\x5a\xce\x5d\x43\xba\x4e" /* 1374 */ \
    "\xce\x71\xda\x56\xa8\xce\x6f\xda\x56\xa9\xce\x6a\xda\x56\x97\xce\x88\x97\x5d\x26\xce\x63\x43" /* 1375 */ \
    "\x0e\x9a\xe5\x2f\xdd\x44\x5d\xea\x13\xca\x5c\xea\x27\x7b\x42\x5b" /* 1376 */ \
    "\x5b\xb1\xfe\xff\x0e\xa1\x0c\x5a\xe7\x10\x1c\x5c\x27\x7b\x98\x20" /* 1377 */ \
    "\x8c\x1a\x42\x9c\x5a\x14\x5a\x5b\x13\xbb\x5c\x0e\x9a\x27\x7b\xe5" /* 1378 */ \
    "\xe5\x70\x48\x5c\x8d\x35\xe4\x78\x4d\x5c\x12\x5b\xb1\x27\x7b\xaa" /* 1379 */ \
    "\x27\x7b\xda\x56\x48\xcf\x7b\x54\x88\xfb\x8d\x5a\xe6\x1d\x5d\x1d" /* 1380 */ \
    "\x68\x79\x27\x7b\xe7\x10\x9f\x5a\x12\x04\x57\x51\x2a\xeb\x26\x45" /* 1381 */ \
    "\x14\xbb\x5b\x12\x76\x7f\x27\x7b\x55\x27\x7a\xf6\x88\x59\x78\x04" /* 1382 */ \
    "\x4d\xfe\xe8\x33\x18\xde\x5a\x19\x96\x5c\x14\xa3\x5b\x07\x95\x1c" /* 1383 */ \
    "\xb8\xe5\x38\xdb\x1d\x69\x5a\x0a\x5a\x54\x2f\x64\xe2\x61\x45" /* 1384 */ \
    "\x54\x12\x9f\xb3\xec\x27\x70\xe1\x34\xe1\x34\xe1\x34\x88\x59\x90" /* 1385 */ \
    "\xff\x70\x79\x25\x8d\x59\x0e\xac\x27\x7b\x80\xe5\xb9\x58\xe8\x1d" /* 1386 */ \
    "\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13\x5e\x5a\x14" /* 1387 */ \
    "\x70\x5f\x5b\x0e\x63\x14\x60\x5b\x27\x7b\xe6\x22\xe8\x1a\x15\x5a" /* 1388 */ \
    "\x79\x13\x6a\xd3\x0c\xde\xdb\x1b\x6b\xe9\x45\x5b\x81\x5a\xf1\x65\x5a\x9d\x45" /* 1389 */ \
    "\x13\x74\x5a\xe7\xf0\xc8\x5d\x27\x7b\x1d\x12\x5c\x9c\x45\x5e\xea" /* 1390 */ \
    "\x45\x6c\xea\x0e\x63\x14\x1b\x5b\x27\x7b\x13\x42\x5d\x12\x61\x68" /* 1391 */ \
    "\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5d\x5a\xe7\xf0\x05\x5b\x27\x7b" /* 1392 */ \
    "\x7b\xb2\xda\x1e\x00\x27\x7b\x97\x24\x24\xce\xce\x15\x5b\x6c\x14\x7a\x7d\x5d\x34\xed\x27\x7b" /* 1393 */ \
    "\xe5\x91\x13\x9a\x5c\x12\x5a\x5a\x8b\x5e\x51\x2a\xa0\xa0\xa3\xcf\x51\x1d" /* 1394 */ \
    "\xf1\xe3\xe0\xad\x5c\xe7\xf0\x5f\x5b\x13\x5e\x5a\x0e\x9a\x27\x7b" /* 1395 */ \
    "\x9f\xc6\x7a\xa3\xc8\xbd\xbb\x7a\xd0\xc3\xcc\xcf\xcd\x67\x12\x5a" /* 1396 */ \
    "\x87\x0e\x9a\x13\xea\x5d\x8d\x2c\xf6\x59\x78\x9e\x5a\xcc\x79\x95" /* 1397 */ \
    "\xce\x68\x0e\x9a\xe5\x78\xde\x5b\x13\x5d\x5a\x14\xe9\x5b\x27\x7b" /* 1398 */ \
    "\x27\x6d\x15\x5d\x5b\xe6\x22\xe8\x1a\x0e\x5f\x0c\xda\x10\x5a\x0f" /* 1399 */ \
    "\x27\x6d\x14\x74\x5b\x0e\x63\x27\x7b\x0e\xa6\x27\x7b\x9c\xbf\x7a" /* 1400 */ \
    "\x27\x7b\x0e\x98\xe5\xf8\x70\x5a\x27\x7b\x1d\x4c\x5e\xa0\x61\x0f" /* 1401 */ \
    "\x82\x97\xcd\x67\x64\x7f\x0f\x0f\xb9\x82\x7f\xbf\xce\x7a\x94\x88" /* 1402 */ \
    "\x12\x59\x5f\x13\x5b\x5a\x14\xda\x5a\x27\x6d\x12\x5a\xa6\x27\x7b" /* 1403 */ \
    "\x0e\x9a\x27\x7b\x1d\x12\x5a\x9d\x27\x7b\x88\xe3\xe8\xd7\x5e\x13" /* 1404 */ \
    "\x68\x79\x27\x6c\x0b\x60\x2d\x3a\x87\x9a\x79\xaa\xe8\x1a\x12\x9b" /* 1405 */ \
    "\xed\xb1\xff\xfe\xe5\x57\xe5\x46\xdb\x46\xda\x5a\x0e\x89\x27\x7b" /* 1406 */ \
    "\x21\x5c\x45\x5d\xea\x27\x7a\x0e\x65\x27\x7b\x3c\x4c\x43\xeb\x5a" /* 1407 */ \
    "\x0e\x63\x27\x7b\x12\x5b\xa6\x27\x7b\x42\x00\x5a\xcd\x5f\x14\xa1" /* 1408 */ \
    "\x8f\x27\x7b\xe3\x78\x9e\x5d\xe6\x60\xa0\x5d\x12\x76\x7f\x14\xa6" /* 1409 */ \
    "\xe4\x70\xa3\xd6\x27\x6d\xcc\x5c\x45\x78\x88\x21\x60\xcc\x5e\x8e" /* 1410 */ \
    "\xb1\x78\x60\x12\xb0\x8d\x27\x7b\x97\x26\x26\xcf\x5d\x43\xdd\x5a" /* 1411 */ \
    "\x40\x59\xe5\x32\x12\x5c\x9c\x27\x7b\x14\x9b\x5c\x13\x5c\x5a\x0e" /* 1412 */ \
    "\xa8\xce\x64\xda\x56\xa9\xce\x5f\x44\x66\x5b\x27\x6e\x42\xb6\x5a" /* 1413 */ \
    "\x4d\xfe\x14\xc8\x6e\x85\x54\xe5\x29\x0e\x9a\x27\x7b\x8c\x1a\x42" /* 1414 */ \
    "\x3c\x53\xb8\xb3\x88\xda\x98\xbd\x63\x5a\xce\x64\x88\x20\x60\xbd" /* 1415 */ \
    "\x9c\x8d\x23\x8d\x2c\x27\x7b\xcc\x2d\x0e\x9a\x14\x5a\x5b\x13\x22" /* 1416 */ \
    "\xfa\x5c\x0e\x9a\x27\x7b\xe9\x60\xac\x5b\x12\x5b\xb1\xe5\x68\x73" /* 1417 */ \
    "\x64\xdb\x55\x7c\x6b\xcf\x5e\x12\x5a\xf0\x29\xda\x56\x97\xce\x62" /* 1418 */ \
    "\x60\x73\x5a\x68\x79\x14\xb5\x5c\x12\x7b\x7f\x27\x7b\xe8\x60\x8b" /* 1419 */ \
    "\x13\x5b\x5a\x14\x2a\x5a\x27\x7b\x98\xda\x98\x2a\x5a\x7e\xcf\x6e" /* 1420 */ \
    "\xe5\x58\x42\x7f\x5a\x0e\x63\x14\xbe\x5b\x27\x7b\xb2\xe4\x2a\x12" /* 1421 */ \
    "\x14\xfa\x5c\x27\x7b\xed\x0e\x9a\x13\x87\x5b\x14\x5a\x5b\x27\x7b" /* 1422 */ \
    "\xb8\xbb\xf7\xf6\xba\xb0\xb1\xaf\x60\x78\x12\x5a\x9d\x27\x7b\x88" /* 1423 */ \
    "\x27\x7b\xdd\x98\xa8\x5e\x64\xcf\x5d\x17\x82\x5e\x0e\xa9\x27\x7b" /* 1424 */ \
    "\x27\x7b\xe5\xef\x23\x5b\xe8\xf7\x25\x5b\x12\x7e\x7f\x27\x7b\x68" /* 1425 */ \
    "\x31\x19\xe5\x61\x42\xbd\x5a\xe5\x29\x83\x2b\x0e\x9a\x27\x7b\xad" /* 1426 */ \
    "\x95\x60\x5c\x5a\xcc\x84\x0e\x63\x14\x76\x5b\x27\x7b\x12\x5b\xa6" /* 1427 */ \
    "\x68\x79\x54\x88\xe3\xfe\x64\x5a\x16\xf1\x5a\x5d\x40\xe5\x38\xdb" /* 1428 */ \
    "\x5b\xdd\x44\x5d\x13\x51\x5e\xea\x27\x7b\x0e\x9a\x80\xe5\x78\x71" /* 1429 */ \
    "\x0e\x63\x14\x62\x5b\x27\x7b\x1d\xae\x9c\x87\x9d\xc6\xbf\xbb\xc8" /* 1430 */ \
    "\x27\x7b\x97\x5f\x24\xcf\x71\x13\x68\x5a\x56\x68\x79\x18\x15\x5d" /* 1431 */ \
    "\x39\x97\xb2\x9f\xcf\x32\x42\x64\x5b\x13\x72\x5a\x0e\x99\x14\xfe" /* 1432 */ \
    "\x5d\xb0\x56\xdb\x20\x6b\x5b\x19\x5a\x5b\xff\xff\xb8\xe7\xee\x74" /* 1433 */ \
    "\xa8\xce\x13\xda\x56\xa9\xce\x0e\x88\xda\x98\xef\x5b\x5a\xce\x5d" /* 1434 */ \
    "\x88\xda\x19\xdd\x66\x5c\xce\x5d\x45\x83\xea\x78\x68\x61\xe6\x32" /* 1435 */ \
    "\x0a\x5a\x27\x7b\x0e\x9a\x13\x5f\x5a\x14\x5a\x5b\x27\x7b\x0e\x9c" /* 1436 */ \
    "\xa9\x3a\x7e\x89\xdd\xed\x71\x22\x9b\x36\x6f\x5e\x7f\x19\x0b\x6b" /* 1437 */ \
    "\x5d\x5a\x60\x78\x12\x9b\x9e\x27\x7b\x97\xc7\xc2\xce\xb2\x0e\xa4" /* 1438 */ \
    "\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5a\x5b\x13\xd7" /* 1439 */ \
    "\xdd\x49\x5d\x42\x5a\x5a\xb8\xdb\x48\xe1\x5a\x88\xe3\xde\xb3\x5a" /* 1440 */ \
    "\x6b\x5b\xe5\x48\xdb\x56\xa4\xa4\xce\x6b\xe7\x10\xe7\x5d\x19\x5a" /* 1441 */ \
    "\xfe\xb3\xb9\x84\x1a\x4d\x04\x25\x42\x61\x5a\xa1\xbb\xbe\x87\xc0" /* 1442 */ \
    "\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x19\xb2\x5d\x98\xe5" /* 1443 */ \
    "\x42\x59\x14\x5a\x5b\xe5\x68\x84\x5e\x0e\x9a\x27\x7b\xb8\x45\x34" /* 1444 */ \
    "\x27\x7b\x97\xac\x58\x80\xe5\xa1\x58\xe3\xe0\x7a\x5c\xcf\x5d\x45" /* 1445 */ \
    "\xdb\x48\x31\x5e\x12\x47\x77\x27\x7b\x97\x45\x58\xcf\xa6\xea\xea" /* 1446 */ \
    "\x19\x5a\x5b\x0e\x48\x27\x7b\xda\x56\x49\xcf\x68\x18\x1d\x5c\x13" /* 1447 */ \
    "\x68\x6c\x5e\xaa\xac\x12\x5c\x9c\x8d\x23\xa3\x14\x57\x59\x27\x7b" /* 1448 */ \
    "\xe1\xd1\x5b\x19\x08\x57\x13\x30\x5a\x5d\x4d\x56\xb1\x4d\xff\x1d" /* 1449 */ \
    "\x9a\x13\x0f\x5b\xe5\x2f\x27\x7b\x1d\xe6\x1a\x5f\x6a\x5a\x88\x5d" /* 1450 */ \
    "\xb5\xad\x0e\x9a\x13\x42\x5d\xe7\xf0\x64\x5b\x27\x7b\x59\x60\x45" /* 1451 */ \
    "\x1c\xce\x5b\x98\xe3\xf0\xdb\x5c\xe7\xf0\xde\x5c\x27\x7b\x0e\x9a" /* 1452 */ \
    "\xe7\xee\x63\x5b\x27\x7b\x0e\x98\x27\x7b\x12\x5b\x9d\xe5\xe6\xc9" /* 1453 */ \
    "\xbd\x5b\x27\x7b\x12\x6e\x66\x1b\x42\x5e\xe6\x25\x5d\x32\xe8\x1d" /* 1454 */ \
    "\x19\x5c\xf6\x88\x59\x78\x0d\x5c\x79\x61\xbb\x45\x92\xea\xba\x60" /* 1455 */ \
    "\x8c\x1b\x84\x1b\x88\xe2\x61\x9d\x3c\x4d\x0e\x63\x27\x7b\xbb\x1d" /* 1456 */ \
    "\xa5\xce\x5d\x43\x66\x5b\xaa\xad\xab\xac\x78\x12\x5a\x9d\x27\x7b" /* 1457 */ \
    "\x27\x7b\xda\x56\x4a\xce\x2c\x12\xad\x5a\xe8\x1a\x13\x2a\x5b\x56" /* 1458 */ \
    "\x68\xa9\x5b\xfa\x9b\x5b\x15\x5a\x6a\x60\xad\x61\x8d\x35\x27\x6d" /* 1459 */ \
    "\x4d\xfe\x18\x88\x5b\x13\x71\x7c\x06\x8c\x1c\x50\x34\x04\x3c\x52" /* 1460 */ \
    "\x68\x61\xf6\x88\x59\x78\x30\x5a\x61\xb4\xb3\xb5\xb2\xf7\x45\x34" /* 1461 */ \
    "\x5b\x8d\x23\x27\x7b\xaa\x12\x5a\x63\x27\x7b\xb2\xb4\x79\xb3\xe5" /* 1462 */ \
    "\xab\xac\x0e\x9a\x14\x5a\x5b\x13\x65\x5a\x27\x7b\x58\x60\x1f\x5c" /* 1463 */ \
    "\x27\x7b\xab\x8d\x23\x12\x5b\x9d\x27\x7b\x12\x5c\x97\xe7\xf0\x51" /* 1464 */ \
    "\x27\x7b\x79\x1d\x12\x70\x8f\x27\x7b\xe3\xf8\xfb\x5f\xe6\xe0\xfd" /* 1465 */ \
    "\xae\xc2\xcc\xbf\xbb\xbe\x7a\xbf\xd2\xc3\xce\xc3\xc8\xc1\x88\x5a" /* 1466 */ \
    "\x5e\x9d\x59\x69\x27\x6c\x0b\x60\x2d\x3a\xe8\x1a\x8d\x59\x18\x5a" /* 1467 */ \
    "\x0e\x9a\x88\xe5\x68\x7c\x5b\x14\x5a\x5b\x27\x7b\xb2\x88\xfd\x7a" /* 1468 */ \
    "\x88\xe5\x68\x7c\x5b\x14\x5a\x5b\x27\x7b\xcd\x61\x88\xe5\x78\x86" /* 1469 */ \
    "\xec\x5f\x13\x78\x5d\xea\x27\x7b\x0e\x98\xe5\x78\xea\x5f\x27\x7b" /* 1470 */ \
    "\xcd\x7a\x42\x62\x5a\x0e\xa9\x27\x7b\xcc\xae\xcd\x38\x0e\x98\x27" /* 1471 */ \
    "\xc0\x12\x5c\x97\x14\xf8\x59\x27\x7b\xcc\x69\xed\x0e\x99\x13\x10" /* 1472 */ \
    "\x5c\x97\x27\x7b\x68\x79\xed\x12\x5a\xb1\x27\x7b\xab\xac\x14\x54" /* 1473 */ \
    "\x8f\x27\x7b\x19\x6a\x5b\xe3\x77\xe6\x9f\x5c\x14\x0b\x5c\x68\x79" /* 1474 */ \
    "\x08\xcf\x47\x3c\x54\xb8\x61\xe3\x16\x70\x5a\xe5\x58\xdb\x21\x79" /* 1475 */ \
    "\x13\x2f\x5b\xea\x27\x7b\xcd\x5d\x43\xae\x59\x12\x5a\x9c\x8d\x23" /* 1476 */ \
    "\x12\xae\xa0\xa3\xa1\x27\x7b\xc0\x97\x9f\xa8\xa9\x9e\xce\x92\x60" /* 1477 */ \
    "\x0e\xb5\x8d\x23\xe7\xf0\xfe\x62\x98\x20\xe0\x97\x62\xa8\x27\x7b" /* 1478 */ \
    "\xe5\xde\x6d\xe2\x0b\x60\x2d\x3a\x13\x5a\x5b\xe8\x1a\xaa\x56\x4d" /* 1479 */ \
    "\x60\x2d\x3a\xe8\x1a\x12\x5f\x5c\x15\x5d\x5c\x13\x5d\x5a\x27\x6d" /* 1480 */ \
    "\xdd\x98\xef\x5e\x84\xce\x66\x13\x35\x5b\x18\x8a\x5a\x51\x6e\xa0" /* 1481 */ \
    "\x89\x27\x7b\xe3\x78\x52\x5c\xe6\x60\x54\x5c\x14\x78\x5d\x0e\x74" /* 1482 */ \
    "\x5b\x56\xaa\x78\x60\xb1\xb0\x0e\x8a\x27\x7b\xe0\x3a\x97\x64\x5d" /* 1483 */ \
    "\xfd\x34\x61\x12\x36\x58\x27\x7b\x97\x7e\x6d\xcf\x9c\x88\xda\x98" /* 1484 */ \
    "\xe6\x60\x01\x5a\xc2\x7f\x7b\xb2\xe0\x1e\x14\x7a\x5b\x27\x7b\x12" /* 1485 */ \
    "\x68\x79\x0e\x96\x13\x5d\x5a\xe7\xf0\x49\x5b\x27\x7b\xcc\x73\xed" /* 1486 */ \
    "\x5c\x97\x27\x7b\xe3\xde\x14\x5a\x13\x5a\x5a\xe5\x2b\xe5\xf6\x14" /* 1487 */ \
    "\x32\xb9\xb1\xe5\x9f\x56\x5f\x81\x5a\x19\x5e\x5b\xe3\x5f\x13\x60" /* 1488 */ \
    "\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\x53" /* 1489 */ \
    "\x27\x7b\x97\x09\x04\xce\x60\x42\x75\x5e\x42\x99\x5d\x68\x79\xfb" /* 1490 */ \
    "\x97\xd3\x59\xcf\x68\x79\x61\xb7\xb9\xb8\xb4\xb3\xb5\xb2\x12\x69" /* 1491 */ \
    "\xf3\x8d\x23\x27\x7b\x13\x5d\x5a\x0e\x9a\xe7\xf0\xd6\x5c\x27\x7b" /* 1492 */ \
    "\xa9\xce\xa3\x97\x04\x04\xcf\x5e\xf7\x51\x2a\x29\xf7\x88\x59\x88" /* 1493 */ \
    "\x27\x7b\xda\x54\x67\xcf\x7c\x0e\x73\x27\x7b\x13\x5a\x5b\x54\x14" /* 1494 */ \
    "\x5c\x54\x14\x9f\xb3\x8c\x35\x27\x70\x12\x7e\x8f\x27\x7b\xe6\x60" /* 1495 */ \
    "\x45\x7f\xe5\x78\xda\x60\x8d\x23\x8d\x2c\x12\x5c\x9c\x27\x7b\x2b" /* 1496 */ \
    "\xcd\x3d\x0e\x63\x14\x8f\x5b\x27\x7b\x27\x7a\x84\x88\x9d\xa9\xa7" /* 1497 */ \
    "\x55\x9a\x8a\x9e\x76\xa0\x3c\x4e\xbb\xe5\x1b\xba\x8d\x35\xe4\xb6" /* 1498 */ \
    "\x6e\x97\x5a\xa5\xce\xaf\xda\x56\x6b\xce\x66\xda\x56\x6c\xce\x61" /* 1499 */ \
    "\xb5\xa1\xa9\xa7\x9b\x88\x9c\x9b\xae\xb7\x7f\x67\x64\xc3\xc0\x7a" /* 1500 */ \
    "\x9a\x13\x4f\x60\xe7\xee\x5d\x5b\x27\x7b\x12\x5a\x9c\xf3\x8d\x23" /* 1501 */ \
    "\x81\xf6\xda\x56\xa5\xcf\x75\xba\x12\x5c\x97\x27\x7b\xe5\x32\x78" /* 1502 */ \
    "\x13\xf0\x5a\x4d\xff\xe8\x32\x14\x95\x5c\x12\x7b\x7f\x27\x7b\x68" /* 1503 */ \
    "\x78\x60\x68\x79\xe7\x18\x7a\x5a\xe5\xe8\x32\x5d\x8b\x67\xdd\x21" /* 1504 */ \
    "\xe9\x60\x97\x65\x12\xf3\x5a\xf6\x59\x78\x95\x65\xf7\x79\x61\xbb" /* 1505 */ \
    "\x14\x27\x7b\xda\x56\x38\xce\xaf\x0e\x8a\x27\x7b\x96\x5c\xcc\xa7" /* 1506 */ \
    "\x9d\xe1\x29\x27\x7b\xe1\x53\xb2\xb4\x79\x0e\xb1\x45\x63\x0e\x99" /* 1507 */ \
    "\xcf\x5d\x43\x70\x5b\x42\x5a\x5a\xb8\xdb\x48\x07\x55\x88\xda\xd6" /* 1508 */ \
    "\x13\x5a\x5a\x0e\x9d\x27\x7b\xcc\x8f\xe5\x30\xdb\x1c\xca\x5b\x0a" /* 1509 */ \
    "\xda\x19\x93\x5b\x5a\xce\x6c\xe6\x32\x5f\x6a\x5a\x88\x5d\xe1\x77" /* 1510 */ \
    "\x13\x19\x5b\xe7\xf0\x60\x5a\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b" /* 1511 */ \
    "\xcc\x84\x0e\x63\x14\x76\x5b\x27\x7b\x12\x5b\xa6\x27\x7b\xa8\xc9" /* 1512 */ \
    "\x56\x0e\x51\x27\x7b\xda\x56\x51\xcd\x70\xda\x56\x5d\xcc\x6b\x0e" /* 1513 */ \
    "\x13\xbd\x5d\x15\xc1\x4b\x57\x97\x3b\xaa\x15\x9d\xba\xea\x52\xea" /* 1514 */ \
    "\xb7\xdd\x47\x64\x78\xaa\xdd\x55\x58\xce\xb3\xe6\x32\xa2\xa2\xe8" /* 1515 */ \
    "\x8d\x35\x20\xe1\x33\x5b\x5a\x9d\x3c\x52\x0e\xa1\x8c\x2c\xe7\x90" /* 1516 */ \
    "\x14\xea\x5b\x27\x7b\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x13\x3c" /* 1517 */ \
    "\xef\x56\xb5\x88\x59\x61\x12\x04\x2f\x27\x7b\x97\x5d\x84\xce\xb9" /* 1518 */ \
    "\x13\x93\x5e\xea\x14\x5a\x5b\x27\x7b\x88\xe9\x60\x91\x5f\x12\x5c" /* 1519 */ \
    "\x4d\xfe\xe1\x38\x0e\x8a\x19\xad\xa3\x27\x7b\xdb\x59\x9f\xb3\xce" /* 1520 */ \
    "\x0e\x9a\x13\x60\x5d\xe5\x30\xdb\x44\x51\x5b\x27\x7b\xcc\x79\x97" /* 1521 */ \
    "\x43\xac\x3d\x1b\x61\x1d\x83\xca\x2a\xea\xbc\x21\x3e\xfe\xa1\xbd" /* 1522 */ \
    "\x23\x8d\x2c\x0e\x9c\x0a\x5c\x27\x7b\x14\x5a\x5b\x5d\x2f\x0e\x9a" /* 1523 */ \
    "\x97\x68\x79\x14\x7a\x5e\x27\x7b\xcd\x5f\x43\x48\x5a\xb3\x1d\xe5" /* 1524 */ \
    "\x97\xe7\xf0\x99\x5e\x27\x7b\xed\xad\x12\x7a\x6c\x27\x89\x45\x6c" /* 1525 */ \
    "\x0e\x9a\x14\x5a\x5b\x13\xb9\x5c\x27\x7b\xcc\x21\x19\xda\x5a\x18" /* 1526 */ \
    "\x13\x72\x5a\x14\x29\x5a\x0e\x9a\x27\x7b\xcc\x6d\x95\x1b\xcf\x81" /* 1527 */ \
    "\x55\x0e\x89\x18\x6b\x61\x5d\x4f\xac\xab\xe5\x2f\xdb\x1c\x5a\x5b" /* 1528 */ \
    "\x98\xe5\xf0\xb1\x5c\xe7\xf8\x8a\x5b\x13\xce\x5a\x8b\x71\xdd\x1d" /* 1529 */ \
    "\xaf\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x87\x5d\x5a\xfd\xda\x5b\x42" /* 1530 */ \
    "\xfe\xb8\x42\xb2\x5b\x0e\xa1\x8c\x2c\xb0\xdb\x20\xf5\x5c\x27\x7b" /* 1531 */ \
    "\x13\x5b\x5a\x14\xda\x5a\x27\x6d\x12\x76\x7f\x14\x1b\x5f\x27\x7b" /* 1532 */ \
    "\xe3\xe0\x64\x5b\x0e\x9a\x13\x85\x5b\xe5\x2f\xdd\x44\x6c\x27\x7b" /* 1533 */ \
    "\xd5\x55\xac\xb0\x78\x15\xc1\xd6\x13\xa1\x5b\x90\xda\x91\x41\x9d" /* 1534 */ \
    "\x5f\xd0\xbb\xc6\xcf\xbf\x5b\x5a\x7b\xa6\xbd\xc9\xc7\x89\xc7\xcd" /* 1535 */ \
    "\x13\x9a\x5d\xe5\x2f\xdd\x44\x5f\x27\x7b\x42\x93\x59\x12\x5a\x9c" /* 1536 */ \
    "\xb0\x27\x7b\xe7\xf0\x8f\x5d\xe7\x18\xc2\x5d\x0e\xb0\x27\x7b\x1d" /* 1537 */ \
    "\x23\x12\x5c\x9c\x85\x2c\x27\x7b\xf1\xe5\x30\x0b\xf2\xdd\x44\x9a" /* 1538 */ \
    "\x97\xe7\x70\x59\x5b\x27\x7b\xe5\x32\x42\x1c\x5a\xce\x5d\x42\x84" /* 1539 */ \
    "\x12\x5b\x9c\x27\x7b\xb3\x0e\x9a\x14\x82\x66\x27\x7b\x97\x5a\x5e" /* 1540 */ \
    "\x17\x5a\x5d\x8b\xc8\x5a\xfb\x79\x5b\x8b\xa0\x5a\xa7\xdb\x57\x98" /* 1541 */ \
    "\xe5\x78\xdf\x64\x80\xe5\x68\x65\x5b\x14\x5a\x5b\x27\x7b\x0e\x9a" /* 1542 */ \
    "\x5b\x5c\x19\x8e\x6c\x27\x6d\xdb\x59\x7b\x9d\xcf\x5d\x43\x80\x5b" /* 1543 */ \
    "\x5e\xcc\x87\x97\xc1\x54\xcd\x82\x88\xfd\xc0\x5f\x0e\x9a\x13\xf2" /* 1544 */ \
    "\x5b\x07\x95\x1c\xce\x67\x05\x07\x05\x60\x79\x12\x7b\x7f\x27\x7b" /* 1545 */ \
    "\xac\x70\xe7\x61\x1b\xd1\x2e\xbc\xc0\x06\xab\x90\xca\x8e\x04\xa1" /* 1546 */ \
    "\xe6\x60\x5c\x5c\x12\x7b\x7f\x14\x80\x5b\x27\x7b\x88\x14\x5a\x5d" /* 1547 */ \
    "\x27\x7b\x12\x5b\x97\x14\x15\x5f\x27\x7b\xed\x0e\x9a\x13\x5a\xe6" /* 1548 */ \
    "\xb7\xdd\x47\x5f\x78\x60\x68\x79\xe7\x10\x7e\x5a\xe7\xf0\x04\x5e" /* 1549 */ \
    "\x62\xdb\x54\xa3\x9e\xcf\x5c\x45\xd1\x0e\xa2\x15\xf9\x5b\x27\x7b" /* 1550 */ \
    "\xf3\x61\x42\x60\x5b\xb3\x50\xde\x11\x5f\x59\xcf\x5c\x3c\x41\x1d" /* 1551 */ \
    "\x78\xe4\x71\x64\x2c\xce\x61\x9d\x0e\x5c\x27\x7b\x45\x4d\x0c\x67" /* 1552 */ \
    "\x97\x5a\x54\xd1\x8d\x0e\x9a\x13\x5e\x5a\xe7\xf0\xbc\x5a\x27\x7b" /* 1553 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\xb3\x5d\x66\xe1\x54\x0e\x9a\x27\x7b\xb4" /* 1554 */ \
    "\x05\x04\x51\x4b\x88\xe3\xf1\xce\x65\xb2\xb5\xb3\xb4\x79\xb8\x1d" /* 1555 */ \
    "\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\xaf\x5b\xe7\xf0\x60" /* 1556 */ \
    "\x78\xb1\xf4\x9c\x5a\x70\x5a\xdd\x98\x56\x5a\x5a\xce\x5d\x43\x05" /* 1557 */ \
    "\x27\x7b\x13\x5c\x5a\x18\xf4\x5a\xe7\x18\xb4\x5b\x4d\xfe\x98\xda" /* 1558 */ \
    "\x5d\x12\x5a\x9c\x27\x7b\xcc\x8d\x14\x6a\x5b\x13\x66\x5c\xe5\x78" /* 1559 */ \
    "\xb2\x78\x87\x5e\x5a\xaa\x0e\x2f\x27\x7b\x97\xb0\x8e\xcf\x5d\x43" /* 1560 */ \
    "\xb7\xdb\x47\x61\x5b\x88\x21\xe0\x02\x5c\x43\x5c\x13\x5d\x5a\x18" /* 1561 */ \
    "\x5b\x0e\x9a\x27\x7b\x88\xe5\x78\x63\x5b\x0e\x98\x27\x7b\x45\x5a" /* 1562 */ \
    "\xa8\xce\x13\xda\x56\xa9\xce\x0e\x88\xda\x98\xdd\x5b\x5a\xce\x5d" /* 1563 */ \
    "\x66\xe5\x31\xdb\x1c\x5a\x5b\x27\x7b\x15\xd9\x62\x5d\x39\x59\x2d" /* 1564 */ \
    "\x27\x7b\xcc\x9a\xe5\xde\x6e\x5b\x97\x5f\x5b\xce\x91\x12\x5c\x9c" /* 1565 */ \
    "\xaa\xa9\xa6\x6c\xad\xaf\x9d\xa5\x9f\xac\xad\x88\x5f\x5a\x7a\x68" /* 1566 */ \
    "\x5b\xaa\x0e\xac\x27\x7b\x80\xe5\xb1\x58\x19\x94\x5d\x98\xe3\x6d" /* 1567 */ \
    "\xad\x9d\xce\x62\x0e\xac\x27\x7b\x80\xe5\xa1\x58\xe8\x1a\x80\xda" /* 1568 */ \
    "\x0e\xa6\x27\x7b\x42\x5a\x5a\xb8\xdb\x48\x6f\x5b\xe4\xee\x88\x5d" /* 1569 */ \
    "\x9a\x13\x2e\x5a\xe7\xf0\x5d\x5b\x27\x7b\x45\x62\x0e\x98\x27\x7b" /* 1570 */ \
    "\xb8\xdb\x48\x6d\x5b\xe4\xee\x65\x5d\xda\x54\x5a\xce\x6a\x13\x34" /* 1571 */ \
    "\x14\xb5\x57\x13\xd8\x5b\x0e\x9a\x27\x7b\x12\x5a\x9c\x85\x23\xf3" /* 1572 */ \
    "\x27\x7b\x42\x79\x5a\x0e\x9a\x0b\x5f\x14\x00\x5b\x27\x7b\xb4\xb3" /* 1573 */ \
    "\x32\xe8\x2a\xe8\x1a\x16\x5a\xd6\x55\x18\x6e\x5e\xa8\xe5\x5e\xdd" /* 1574 */ \
    "\xa9\x45\x32\x0e\x63\x14\xb6\x5b\x27\x7b\x0e\x67\x27\x7b\x0a\x5c" /* 1575 */ \
    "\x27\x7b\x87\x5d\x5a\x88\xfd\x75\x5b\x78\x12\x5a\x9a\x13\xe4\x5b" /* 1576 */ \
    "\x0e\x96\x27\x7b\xe5\x32\x13\x7c\x5a\x14\x39\x5b\x0e\x9a\x27\x7b" /* 1577 */ \
    "\x42\x67\x55\x1d\xab\xad\xaa\x15\x5d\x5a\x88\xfa\x29\x61\x13\x2c" /* 1578 */ \
    "\x0c\x5c\x10\x5a\x0f\x5a\x0b\x5b\x0a\x62\x27\x6d\x0e\x5a\x27\x7b" /* 1579 */ \
    "\xb2\x79\xf7\x55\x29\x0e\x5e\x27\x74\x88\x94\x70\xae\x5a\xcf\x92" /* 1580 */ \
    "\x5b\xe4\x61\xe0\x1e\xe5\x4a\x0e\x74\xe7\xee\x12\x5c\x27\x7b\x8d" /* 1581 */ \
    "\xaa\xac\x06\x64\x1a\xce\x65\xe0\x2a\xda\x44\xb7\x0e\x5c\x27\x7b" /* 1582 */ \
    "\x9a\x0b\x6d\x14\x3d\x61\x27\x7b\x0e\x98\x27\x7b\x1d\x7a\xa2\x9f" /* 1583 */ \
    "\x4d\xfe\xad\x0e\x27\x8c\x23\x27\x7b\xb5\xda\x53\x5c\xcd\xaa\xe6" /* 1584 */ \
    "\xb3\x3c\x53\x14\xbe\x5a\x60\x12\x9a\x5a\xe8\x1a\x80\xe3\x70\x6d" /* 1585 */ \
    "\x97\x27\x7b\xe5\x32\x78\xac\x8d\x2c\x0a\x5a\x42\x9d\x59\x13\x5f" /* 1586 */ \
    "\x9d\x3c\x4d\x1d\xba\x0e\x86\x27\x7b\x8d\x24\x8c\x43\xe2\xc7\x6a" /* 1587 */ \
    "\x14\x63\x5d\x27\x7b\xb4\x8d\x23\x12\x5a\x9c\x27\x7b\x0e\x9a\x13" /* 1588 */ \
    "\x0b\x63\x2d\x22\xfd\xad\x5d\xb5\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 1589 */ \
    "\x14\x94\x5a\x27\x7b\xb4\xb3\x12\x5b\xb1\x10\x05\x27\x7b\x0e\x98" /* 1590 */ \
    "\x27\x7b\x0e\xa9\xda\x98\x6a\x5f\x0e\xce\x31\x12\x5c\x97\x14\xf8" /* 1591 */ \
    "\x13\xba\x5c\x0e\x9a\x27\x7b\xcc\x7d\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 1592 */ \
    "\x27\x7b\x0e\x9a\xe5\x31\xdd\x44\x5d\x13\x83\x5b\xea\x27\x7b\x18" /* 1593 */ \
    "\x1b\x5d\x27\x7b\x0a\x7b\x14\x40\x5d\x27\x7b\xb4\x79\x61\xe6\x32" /* 1594 */ \
    "\x58\x13\xa4\x5b\xe5\xf0\x80\x5b\x06\x8c\x1c\x1b\x24\x5d\x04\x3c" /* 1595 */ \
    "\x88\x64\x5a\xf7\x29\x0a\x5d\x29\x0e\x99\x45\x5c\x0e\x98\x42\x6f" /* 1596 */ \
    "\x27\x7b\xcc\x73\x0e\x97\x0a\x5c\x14\xf8\x5a\x27\x7b\xe3\xde\x76" /* 1597 */ \
    "\x23\x8d\x2c\x27\x7b\x13\x72\x5a\x0e\x9a\x14\xd4\x5d\x27\x7b\xcd" /* 1598 */ \
    "\xed\xcd\x77\x0e\x96\x13\x5c\x5a\x14\xd9\x5f\x42\xc9\x5b\xcc\x6f" /* 1599 */ \
    "\xf0\x71\x5b\x13\x2b\x5c\x27\x7b\x12\x5b\xb1\xe5\xe8\xfc\x5c\xe5" /* 1600 */ \
    "\x0a\x5c\x0e\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13\x8a\x5b\xe7\xf0" /* 1601 */ \
    "\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\xb8\x5b\xe7\xf0\x60" /* 1602 */ \
    "\xe0\x33\x5d\x42\xd1\x5c\x12\x73\x8f\x27\x7b\xe5\x2d\xe6\x1a\xe8" /* 1603 */ \
    "\x1d\x0e\x74\x14\xbe\x54\x27\x7b\xe7\x10\x87\x5c\x19\x5a\x5b\x13" /* 1604 */ \
    "\x0e\x99\x8d\x35\x14\x5b\x5e\x13\x1a\x4d\x27\x7b\xcc\xaa\xe5\x22" /* 1605 */ \
    "\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\xec" /* 1606 */ \
    "\x73\x27\x7b\xe4\x2a\x58\x1c\x0e\xa1\x18\x40\x5c\x27\x7b\x1d\x42" /* 1607 */ \
    "\x23\x8d\x2c\x27\x87\x0e\x63\xda\x1e\x91\x13\x72\x5a\x14\x1a\x5b" /* 1608 */ \
    "\xce\x82\x97\x5a\xa5\xce\x7d\x88\x59\x88\x8c\x5a\x0e\x84\x27\x7b" /* 1609 */ \
    "\xaa\x13\x57\x69\xe5\x78\x5b\x5b\xdb\x1d\x6f\x5b\xda\x91\x5a\x9d" /* 1610 */ \
    "\x47\x60\x8d\x1a\xe8\x32\xdb\x98\xbe\x5b\x2d\x88\xce\xa3\x21\x60" /* 1611 */ \
    "\x15\xd9\x5b\x27\x6d\x0e\xa6\x27\x7b\x54\x8d\x1a\xe8\x32\x18\x5a" /* 1612 */ \
    "\x0a\x5d\x29\x14\x12\x61\x0e\x97\x42\x7e\x5a\xfd\x61\x5b\x1d\x8d" /* 1613 */ \
    "\x06\x8c\x1e\x04\x3c\x54\x12\x5a\x9c\xf3\x27\x7b\x0e\x9a\xb4\xb3" /* 1614 */ \
    "\xda\x56\xa5\xcf\x6d\x60\xad\xab\xb0\x78\xac\xaf\x8d\x47\x42\x69" /* 1615 */ \
    "\xb8\xaf\xf6\xaa\xad\xab\xac\xb1\x78\x60\xdd\x48\x6a\xb0\x88\xdb" /* 1616 */ \
    "\xb5\x0b\x5e\x2d\x45\x5d\x1d\xaa\xaa\xaf\xe5\x46\x21\xa0\x5c\x76" /* 1617 */ \
    "\xa4\x9f\x5d\x42\xe8\x1f\x9f\x80\xe3\x70\x5d\x5a\x80\xe3\x88\x5b" /* 1618 */ \
    "\x97\xa8\x60\xcd\x74\xb2\xb4\x53\x1d\x14\xe6\x5b\x0e\x63\x27\x7b" /* 1619 */ \
    "\x82\xbd\x83\x7a\x8b\x93\x93\x93\x7a\xaa\xcf\xce\xc9\xc5\xcd\xbb" /* 1620 */ \
    "\x5e\xad\xb5\x51\x2a\xad\xb5\x7c\x1e\xad\xb5\xe1\x23\xac\xb4\x62" /* 1621 */ \
    "\xda\x46\xf2\x0a\x7b\x27\x7b\xe3\xb8\x56\xe6\xa0\x58\x14\xdb\x5a" /* 1622 */ \
    "\xe5\x2f\xdb\x1c\x65\x5b\x13\x54\x5a\x27\x7b\x12\x5a\x9c\x8d\x23" /* 1623 */ \
    "\x0a\x0d\x67\x64\x0d\x0b\xad\xca\xbf\xbd\xc3\xbb\xc6\x7a\xc0\xc9" /* 1624 */ \
    "\x27\x7b\xb5\xb2\x1d\xaa\xad\xe5\x78\xe4\x5a\x0e\x9a\x27\x7b\xb5" /* 1625 */ \
    "\xe4\x35\x83\x8c\x83\x53\x83\xb8\x57\x83\xac\xb1\xb6\x0b\x83\xdc" /* 1626 */ \
    "\xc6\xc9\x87\xbd\xbb\xcd\xce\x97\xd2\x7f\xb9\xb0\xc3\xac\xcf\xad" /* 1627 */ \
    "\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\xe7\xf0\xbc\x5f\x13\x6c\x5a\x0e" /* 1628 */ \
    "\x96\x8c\x23\x14\xc6\x5a\x27\x7b\xcc\x76\xe5\x32\x0e\x9a\xe5\x68" /* 1629 */ \
    "\x5b\xe3\xde\xb4\x5b\x43\xe6\x5b\x27\x7b\x27\x6d\x0e\xa6\x27\x7b" /* 1630 */ \
    "\x27\x7b\x97\xf1\x73\xcf\x5d\x43\x1e\x5a\x12\x5a\x5a\xe8\x32\x19" /* 1631 */ \
    "\x54\x14\x60\x5b\x0e\x63\x27\x7b\x45\x51\x1d\xa2\xa9\xa9\xa5\xad" /* 1632 */ \
    "\x5c\xf2\x29\xda\x56\x97\xcf\xc4\x02\x5d\xcf\xcc\x88\xdd\x98\x87" /* 1633 */ \
    "\x8f\x27\x7b\xe3\x78\x5d\x5b\xe6\x60\x5f\x5b\x12\x63\x7f\x14\x61" /* 1634 */ \
    "\xac\x12\x58\x5f\x14\x14\x00\x51\x2a\x51\x2c\x27\x70\x12\x57\x5f" /* 1635 */ \
    "\x0e\x9a\x8d\x2c\x13\x1f\x5e\x42\x8c\x58\x12\x5a\x9c\x8d\x23\xe5" /* 1636 */ \
    "\x45\x55\x44\x01\x5d\x1b\xaa\x12\x45\x5e\xb2\x45\x55\x44\x3c\x43" /* 1637 */ \
    "\x27\x7b\x96\x36\xce\xc5\xfb\x5c\x5a\x87\x99\x5a\xfd\x5c\x5a\xe8" /* 1638 */ \
    "\x8d\x23\xac\xb9\xe4\x5f\x96\x5a\xce\x5e\x9b\xa1\x45\x50\x27\x7b" /* 1639 */ \
    "\x2c\x27\x7b\x13\x3c\x5b\xea\x14\x5a\x5a\x0e\x9a\x27\x7b\x12\x5b" /* 1640 */ \
    "\x30\x0e\x9a\x88\xe5\xf6\x97\x5a\x13\xd3\x5c\x68\x79\x27\x7b\x88" /* 1641 */ \
    "\x19\x65\x5b\x27\x7b\xdb\x54\x8e\x6c\xce\xcf\x42\x8a\x5d\xcc\xca" /* 1642 */ \
    "\x70\x82\x5a\x27\x7b\x1d\x0e\x9a\xe5\x78\x64\x5a\x13\x3f\x5f\xe7" /* 1643 */ \
    "\xe7\x90\x7d\x61\x42\xa2\x5f\x0e\x58\x27\x7b\xda\x56\x04\xcf\xaa" /* 1644 */ \
    "\x40\xcb\xa3\x58\x20\xcf\x4e\x45\x58\x06\x64\x1a\xce\x63\x0e\x68" /* 1645 */ \
    "\x14\xad\x5b\x0a\x5c\x27\x7b\xe5\x32\x60\x79\x12\x5a\x99\x13\x59" /* 1646 */ \
    "\x13\xa3\x61\xea\x0e\x9a\x42\xd1\x58\xcc\x81\x8d\x22\xcf\x7d\xe5" /* 1647 */ \
    "\x41\x0e\x74\xe7\x10\x91\x5b\x13\x1b\x60\x8a\x7e\xa0\x58\x1e\x3c" /* 1648 */ \
    "\xb7\xdb\x47\x62\x5b\x12\x34\x18\x27\x7b\x97\x26\x54\x52\xcf\x60" /* 1649 */ \
    "\x27\x7b\x42\x33\x5c\x87\x65\x5d\xe5\x2a\x12\x5a\x9c\x8d\x23\x27" /* 1650 */ \
    "\xa6\x27\x7b\xaa\x60\xe5\x46\xe5\xd0\x5e\xdb\x48\x5d\x5b\xe6\x22" /* 1651 */ \
    "\x15\xb5\x5b\x51\x80\xbb\x5d\xe4\x71\x8c\x2a\xe2\xf1\xba\x5c\x9d" /* 1652 */ \
    "\x27\x7b\x14\x96\x5b\x27\x81\x78\xb0\xaa\x8d\x50\xe8\x38\x1f\xce" /* 1653 */ \
    "\x13\x56\x5a\x14\x90\x5b\x5d\x2f\x27\x7b\x12\x5a\x9c\x13\x5a\x5a" /* 1654 */ \
    "\x97\xce\x5f\xda\x56\xa5\xcf\x8a\xaa\xad\xab\x60\xb0\xb1\xac\x78" /* 1655 */ \
    "\x54\x13\x4f\x5b\x27\x7b\x12\x5a\x9c\x42\x73\x5a\x0e\x9a\xe7\xf0" /* 1656 */ \
    "\x8a\x18\x5a\x5a\x12\x88\x94\x95\x5e\xce\x6f\xa0\x3c\x53\x13\x5a" /* 1657 */ \
    "\xb1\xb0\xac\xab\xad\xaa\x78\x42\xd4\x5a\x97\x63\x6a\xce\x70\xb2" /* 1658 */ \
    "\xad\xab\xac\xb0\xb1\x68\x79\x45\x5a\x14\xc2\x5b\x0e\xa8\x27\x7b" /* 1659 */ \
    "\x0e\x9a\x27\x7b\x85\x51\xe3\xcf\x5b\x20\x5f\x42\x8d\x23\xe5\x2b" /* 1660 */ \
    "\xc9\x07\xc5\xb2\xbd\x8d\x2e\xc6\xae\x2a\x3e\x1b\xae\x71\xea\xe0" /* 1661 */ \
    "\x58\xe0\x75\x5b\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\xd9" /* 1662 */ \
    "\x5c\x88\x58\x60\xc9\x5c\x45\x73\x97\xb6\x89\xb6\x97\x7a\xa3\x9e" /* 1663 */ \
    "\x5e\x0e\x9a\x27\x7b\xb2\xcc\x85\xdf\x1a\xce\x69\x18\x5a\x62\x19" /* 1664 */ \
    "\xe5\x2d\xa4\xaa\x12\x88\x88\x27\x7b\x65\x1a\xb2\xce\x5e\xe3\x70" /* 1665 */ \
    "\x0e\x98\x27\x7b\xcc\x5b\xea\x13\x66\x5c\x8b\x6e\xa0\xa0\x3c\x54" /* 1666 */ \
    "\x80\xdb\x98\xf2\x5b\xd1\xd1\xcf\x5d\x43\x16\x5a\x0e\x84\x27\x7b" /* 1667 */ \
    "\x88\x20\xe0\xfd\x5d\x63\x42\x40\x5a\xcc\x5d\x42\x81\x5b\xe7\xf0" /* 1668 */ \
    "\x3c\x58\xb3\x29\x12\x62\x8f\x27\x7b\xe3\x78\x35\x5b\xe6\x60\x37" /* 1669 */ \
    "\xc7\x5a\x8d\x2c\xf6\x88\x59\x78\xc9\x5a\x68\x79\xfd\xd5\x5a\x12" /* 1670 */ \
    "\xe8\xb7\xbd\xe5\xb7\x91\x27\x80\x14\x80\x5a\x0e\x63\x27\x7b\x12" /* 1671 */ \
    "\x89\x96\x59\xcf\x66\x12\x5a\x77\x15\xb1\xa7\x27\x7b\x64\x1a\xce" /* 1672 */ \
    "\x8c\x35\x27\x6d\x0e\x9a\xf6\x88\xe5\x78\x3a\x5d\x13\x72\x5c\x68" /* 1673 */ \
    "\x3c\x49\x02\xfb\x38\x58\xa4\x3d\x4e\x42\x71\xd4\x94\x5d\x68\xe3" /* 1674 */ \
    "\x23\x8d\x2c\x12\x5c\x9c\x27\x7b\x0e\x9a\xe5\xef\xed\x5a\x13\xc7" /* 1675 */ \
    "\x42\x69\x5a\x8b\x5f\xa1\xa1\x2d\x1a\x3c\x52\xb3\xb5\xb2\xf7\x1d" /* 1676 */ \
    "\xb3\xce\x69\x96\xd3\xce\x65\xac\x14\x04\x5b\x0e\x63\x27\x7b\xb4" /* 1677 */ \
    "\x56\x5d\xce\x80\x27\x4b\xcd\x81\xaa\xad\x60\x12\x5a\x5a\xe8\x1a" /* 1678 */ \
    "\xbe\xd3\x88\x62\xaf\xcd\xbf\xcc\x9e\xbb\xce\xbb\x5c\x5a\x64\xa7" /* 1679 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x68\x79\x0e\x9a\x13\x76\x5a\x14\x89\x5c" /* 1680 */ \
    "\x0e\x63\x27\x7b\x14\x3e\x5b\x27\x7b\xe5\xde\x70\x59\xe8\x1a\x80" /* 1681 */ \
    "\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\x98\x5b\xe7\xf0\x60" /* 1682 */ \
    "\xe4\xfe\xac\x5d\x88\xe2\x80\x5c\x5b\x12\x59\x59\x27\x7b\x97\xa7" /* 1683 */ \
    "\x65\x9f\x71\xcf\x8a\xe5\x55\xe8\x20\x9c\x08\xce\x5b\xf3\xdb\x54" /* 1684 */ \
    "\xb1\x19\x94\x5c\xea\x88\xda\x0f\x72\x5a\x91\xa9\xe1\x35\xcf\x4f" /* 1685 */ \
    "\x3c\x5a\xaa\x19\xa6\x5a\xb1\x8d\x47\xe8\x37\x1e\x77\x19\xce\x5c" /* 1686 */ \
    "\xff\xff\x12\x6c\x8f\x27\x7b\xe3\x78\x9e\x5e\xe6\x60\xa0\x5e\x78" /* 1687 */ \
    "\xff\x0e\xac\x27\x7b\x60\x79\x1e\xa1\x6c\x80\x59\xd0\x5c\x18\x5a" /* 1688 */ \
    "\x0e\x98\x27\x6f\x0e\xa8\x13\x58\x5a\x14\x83\x5c\x27\x7b\xcd\x60" /* 1689 */ \
    "\xdb\x98\xd6\x5c\x78\x5d\xcf\xa7\x0e\xac\x27\x7b\x60\xad\x80\xe5" /* 1690 */ \
    "\xdd\x20\x5e\x3c\x4c\x1d\x12\x5b\x54\x14\x9f\xb3\x27\x6a\x0e\x73" /* 1691 */ \
    "\x14\x49\x5b\x0e\xa8\x27\x7b\xcd\x5d\x45\xb6\xea\x18\xf8\x5a\x07" /* 1692 */ \
    "\xe5\x58\x88\xe4\xf8\x8d\x5b\x13\xee\x5c\x06\x89\x32\x04\x3c\x54" /* 1693 */ \
    "\xa0\x3c\x48\x1d\x12\x58\x09\x27\x7b\x97\xee\x73\xce\xa5\x8d\x1a" /* 1694 */ \
    "\x13\x5d\x5a\xe5\x30\xdd\x1c\x67\x27\x7b\xe5\xae\x60\xe5\xa6\x5e" /* 1695 */ \
    "\x23\x8d\x2c\x27\x59\x13\xe1\x5c\x78\x68\x79\xe7\xaf\x46\x0e\x9a" /* 1696 */ \
    "\x60\x79\xe5\x2d\x27\x7b\x68\x79\x12\x6d\x7f\x14\x5d\x5b\x27\x7b" /* 1697 */ \
    "\xe3\xa0\x6e\xaa\x8d\x59\xe8\x21\x80\x1e\x98\x3e\x5b\xdd\x49\xbc" /* 1698 */ \
    "\x13\xc0\x60\x4c\x08\xdd\x49\x5e\xb2\xaa\x97\x5a\xa5\xce\x8b\xda" /* 1699 */ \
    "\x27\x7b\x79\xb0\x8d\x1a\x8d\x35\x8d\x23\x8d\x2c\x8d\x47\x8d\x50" /* 1700 */ \
    "\x42\x25\x59\x13\x81\x5f\x8d\x2c\xe5\x78\x58\x5a\x0e\x9a\x27\x7b" /* 1701 */ \
    "\xcd\x5b\x1d\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x0b\x87\x0e\x9a" /* 1702 */ \
    "\x45\x2c\x15\x5a\x5a\x12\x5d\x8f\x27\x7b\xdd\x55\x5a\xcf\x67\x27" /* 1703 */ \
    "\x68\x0f\x5b\x0e\x9a\x13\x6c\x5d\xf3\x27\x7b\xcd\x5c\xcc\x87\x12" /* 1704 */ \
    "\xa5\xce\x5d\x43\xd5\x5c\xaa\xad\xac\x78\x60\x12\x5c\x97\x27\x7b" /* 1705 */ \
    "\xba\x12\x5c\x9c\xf3\xac\xb3\x27\x72\x0e\x9a\x21\x60\x71\x5f\x67" /* 1706 */ \
    "\x0e\x9a\x14\x5a\x5b\x13\x4b\x5d\x27\x7b\x12\x5c\x9c\x8d\x23\xe5" /* 1707 */ \
    "\x5e\xaf\xce\x63\x80\x20\x60\x6f\x5e\xaf\x45\x94\xea\x12\x6d\x8f" /* 1708 */ \
    "\x99\x27\x7b\xb2\xda\x98\x16\xcb\x0e\xce\x2a\xaa\x8d\x23\x8d\x2c" /* 1709 */ \
    "\x7f\x27\x7b\xb9\x68\x79\xe5\xdf\xb1\x5c\xfd\x5a\x5b\xe4\xff\xb3" /* 1710 */ \
    "\x6b\x65\x1a\xcf\x5e\x0e\xa6\x27\x7b\xe5\xc8\x54\xe7\xd0\x54\x12" /* 1711 */ \
    "\x5d\x45\x69\xea\x0e\x8a\xda\x1e\x9a\xea\x0a\x4a\xe0\x3a\x27\x7b" /* 1712 */ \
    "\x8e\x29\x97\x5a\xa5\xce\x5c\x45\xc8\xab\xb0\xb1\x60\xaa\xad\xac" /* 1713 */ \
    "\x5b\x13\x5d\x5a\x56\x4d\xfe\x60\x0e\x89\x27\x7b\xe3\xf8\x55\x5c" /* 1714 */ \
    "\x8d\x2c\x27\x7b\x0e\x9a\xe5\x37\x14\x32\x5c\x13\x60\x5a\x27\x7b" /* 1715 */ \
    "\x0a\x5c\x42\xa1\x5a\x0e\x9a\xe7\xf0\x8b\x5c\xb3\x27\x7b\xcc\x6a" /* 1716 */ \
    "\xa5\xce\x5d\x43\x1c\x5a\xf6\xaa\xad\xab\xac\x78\x60\xb1\xb0\xaf" /* 1717 */ \
    "\x8d\x47\xc0\x80\xe3\xc7\x6f\x0e\x9a\x51\x4f\xb4\x0e\x9f\x27\xc1" /* 1718 */ \
    "\x14\xe6\x5b\x27\x7b\xcc\x6f\x42\x77\x5a\xcf\x5e\x0e\xa9\x45\x4d" /* 1719 */ \
    "\x69\x59\x27\x7b\x97\x5b\x5b\xce\x6f\x0e\xa8\x13\x81\x5a\x14\xe6" /* 1720 */ \
    "\x89\x27\x7b\xe3\xf8\x4d\x5c\xe6\xe0\x4f\x5c\x0e\x74\xe7\xf0\x51" /* 1721 */ \
    "\x1b\x12\x5a\x86\x27\x7b\xe4\x24\x5c\x22\x2a\x23\x8c\x47\x8d\x2c" /* 1722 */ \
    "\x5c\x0b\xd9\x4d\xfe\x61\x79\xc2\x5a\x5b\x1d\xba\x78\x60\xda\x56" /* 1723 */ \
    "\x99\x64\x67\xb5\xa3\xb0\xaa\xb7\x64\x67\x7e\x84\x88\xbd\xc9\xc7" /* 1724 */ \
    "\x13\x61\x5a\x27\x7b\xcc\x61\x42\x5f\x5a\x0e\xa9\x45\x4f\x1d\x12" /* 1725 */ \
    "\xe8\x1a\xaa\x13\x21\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25" /* 1726 */ \
    "\xb4\x7a\x9f\xa1\xb3\x7a\x9f\xb0\xa0\xa9\xac\x9e\xaf\xa6\xa9\xad" /* 1727 */ \
    "\x0e\xa8\x13\x6a\x5a\xe5\x30\x27\x7b\xcc\xbb\xe4\x9e\x76\x7e\x79" /* 1728 */ \
    "\x9a\x13\x23\x5c\x68\x79\x14\x5a\x5b\x27\x7b\xb4\xb3\x0e\xb1\x0a" /* 1729 */ \
    "\x54\x16\x58\x59\xe6\x22\xe8\x2a\x55\x78\x68\x61\x68\x79\xe7\xe0" /* 1730 */ \
    "\x98\xe4\xe0\xe1\x5b\xfc\x5c\x5b\x12\x2a\x4b\x27\x7b\x97\x07\x38" /* 1731 */ \
    "\x5c\xe3\x70\x28\x5c\x0a\x5c\x42\xa6\x5a\x0e\x9a\x13\x18\x60\x14" /* 1732 */ \
    "\xa5\x88\xad\xc7\xbb\xc6\xc6\xb7\x5a\xb5\xa4\xbf\xcc\xc5\x8b\xa8" /* 1733 */ \
    "\x2e\x2c\x67\x66\xf5\x13\x0d\xc1\x4b\xda\x2e\x6b\xd0\xc5\x0e\x50" /* 1734 */ \
    "\x45\x52\xdd\x1d\x5e\xe5\x2d\x12\x5a\x9d\x27\x7b\xcd\x5d\x43\xe7" /* 1735 */ \
    "\xad\xab\xac\x78\x60\xb1\xb0\xda\x56\xa5\xce\x66\xda\x56\x97\xce" /* 1736 */ \
    "\xfa\xcd\x64\x12\x48\xbb\x27\x7b\x97\x04\x48\xcf\x96\x88\xda\x18" /* 1737 */ \
    "\x5d\x27\x7b\xea\x0e\xa8\x13\x91\x5a\xe5\x30\xdd\x1c\x7f\x45\x62" /* 1738 */ \
    "\x27\x80\x0e\xa8\x14\x5a\x5b\x8b\x23\x27\x7b\x14\xf8\x5a\x19\xf8" /* 1739 */ \
    "\x27\x80\x0e\xa8\x14\x5d\x5b\x8d\x23\x27\x7b\x14\xf8\x5a\x0e\x97" /* 1740 */ \
    "\xad\x5e\x6b\x27\x7b\x60\xad\x12\x7e\x7f\xaa\x78\xac\x68\x79\x14" /* 1741 */ \
    "\x80\x44\x5e\xe4\x61\x8c\x1e\x27\x38\xe2\x61\x9d\xa3\xdd\x53\x5a" /* 1742 */ \
    "\x14\x75\x5d\xe5\x24\xe7\x10\x85\x5b\x88\xe4\x18\xa1\x5e\x88\x8a" /* 1743 */ \
    "\x12\x5b\x9d\xe7\xf0\xa5\x61\x27\x7b\x1d\x0a\x5d\x29\xa4\xbf\xc8" /* 1744 */ \
    "\x27\x7b\x68\x61\x0e\x63\xe7\xf0\xa1\x5b\x27\x7b\x12\x7e\x7f\x1f" /* 1745 */ \
    "\xd9\x8c\x1a\x4c\x08\x80\x92\x5f\x3a\x53\xe5\x31\xdd\x1c\x5d\xe6" /* 1746 */ \
    "\x8d\x23\xad\xb3\x45\x5a\x0e\x74\xe7\xf0\xe9\x5a\x27\x7b\x42\x80" /* 1747 */ \
    "\x5f\x3a\x53\xe5\x31\xdd\x1c\x5d\x12\x5a\xa5\x60\x79\x68\x61\x15" /* 1748 */ \
    "\x19\x5a\x5b\xff\xff\xe7\xf0\x38\x5b\x0e\x74\x27\x7b\x58\xe8\x15" /* 1749 */ \
    "\x78\x60\xb0\xb1\x68\x79\x88\xe5\x90\x5b\x5b\x0e\x8a\x27\x7b\x96" /* 1750 */ \
    "\x88\xe4\xe8\x59\x5b\x12\x5b\x9d\x27\x7b\x79\x1d\x5d\x2f\x0e\x99" /* 1751 */ \
    "\xfe\x7c\x5c\x13\x5f\x5d\xe4\x5f\x8c\x1e\xe2\x5f\xa1\x3c\x51\x19" /* 1752 */ \
    "\x67\xe3\x9f\x5c\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0a\x43\xe2" /* 1753 */ \
    "\x4d\xfe\x12\x5a\xa8\x14\x2a\x5b\x5d\x2f\x27\x7b\x64\x1a\xce\x5d" /* 1754 */ \
    "\x9c\x8d\x23\xe5\x2b\x27\x7b\x0e\x9a\x13\x74\x5a\xe7\xf0\xcb\x5f" /* 1755 */ \
    "\x60\xe5\xde\x10\x5b\xe3\x9f\x6a\xe8\x21\x80\xda\x98\x54\x5e\x44" /* 1756 */ \
    "\x0e\x86\x27\x7b\xda\x57\x6d\xcc\x64\x12\x27\x7a\xfd\x5a\x5b\xad" /* 1757 */ \
    "\xb4\x5a\x13\x65\x5a\x14\x6c\x5c\x0e\x9a\x42\x85\x57\x88\xe5\x68" /* 1758 */ \
    "\x92\x5c\xe4\x81\xda\x56\xb3\xce\x5d\x42\x61\x5b\x0e\x86\x27\x7b" /* 1759 */ \
    "\x58\x27\x7b\x97\xa1\x9c\xce\xb0\x42\x5a\x5a\xb8\xdd\x48\x66\x78" /* 1760 */ \
    "\x27\x7b\x97\xdd\xd2\xce\xaf\x12\x7b\x8f\x27\x7b\x88\xe3\x78\x50" /* 1761 */ \
    "\x50\x2a\x8e\xad\x88\xe2\x5e\x3c\x4d\x12\x59\x5c\x68\x61\x15\x03" /* 1762 */ \
    "\x19\x5a\x5b\xe7\x10\x49\x5c\xea\xff\xff\xfe\x8d\x1a\xe8\x32\xfb" /* 1763 */ \
    "\x23\x8d\x2c\x12\x5a\x9c\x8f\x59\x59\x51\x2a\x27\x7b\xe7\xf0\xd3" /* 1764 */ \

#define TLVSCAN_WILDCARD_STORE \
    "\xb8\xdb\x20\x6c\x5a\xe3\x51\x13\xbd\x60\x0e\x1e\x06\x8c\x1e\x04\x3c\x54\xff\x00" /* 0 */ \
    "\x6c\x5a\xe3\x51\x13\xbf\x60\x0e\x48\x06\x8c\x1e\x04\x3c\x54\xff\x00" /* 1 */ \
    "\x13\xca\x60\xe3\x3f\xdb\xa0\x5a\x6c\x5a\xb8\xa0\xda\xce\x59\x14\x3c\x53\xff\x00" /* 2 */ \
    "\x0f\x0e\x3f\xe0\xcf\xe0\xc8\xe0\xd6\xe0\xc1\xe0\x9d\xe0\xa4\xe0\xb2\x15\x15\x0c\x04\xff\x00" /* 3 */ \
    "\x16\x17\x46\xe9\xd6\xe9\xc1\xe9\xcf\xe9\xc8\xe9\xa4\xe9\x9d\xe9\xab\x0c\x0c\x15\xfd\xff\x00" /* 4 */ \
    "\x42\x5a\x5a\x13\x35\x62\xe3\x3f\xdb\xa0\x5a\x6c\x5a\xb8\xa0\xda\xce\x59\xc8\x3c\x53\xff\x00" /* 5 */ \
    "\x5d\x0e\xea\x5d\x4d\x0e\x44\xe6\x22\x11\x9e\xe6\x35\x0f\x44\x93\x1d\x0e\x4a\xce\x6b\x0e\x43\x18\x5a\x6a\xff\x00" /* 6 */ \
    "\xef\x19\x5a\x5b\xa1\x5d\x97\xe5\x51\x8d\x23\x14\xd4\x5c\xac\x8d\xff\x00" /* 7 */ \
    "\x68\x15\xc3\x01\x79\x13\x3c\x64\x0c\xc4\xdb\x1b\x57\x57\x45\x67\x6c\x58\x6c\x58\x6c\x58\x6c\x58\x6c\x58\x6c\x58\x6c\xff\x00" /* 8 */ \
    "\x15\x95\x4d\x13\x12\x5d\x79\x0c\x87\xdb\x1b\xc3\x5e\x45\x63\xc3\x5e\xc3\x5e\xc3\x5e\xc3\x5e\xc3\x5a\xf1\x83\x68\x9d\xff\x00" /* 9 */ \
    "\xe5\x36\x10\x5a\x8d\x23\x0c\x2c\x54\xab\xab\x10\x3b\xb3\xb3\xe1\xb9\x58\x0c\xc6\xad\xb2\xb7\x0c\xba\xdd\x47\x64\x18\xff\x00" /* 10 */ \
    "\x13\xd7\x61\x19\x87\x5a\x5d\x58\x88\x8a\x5f\xa1\x3c\x54\xff\x00" /* 11 */ \
    "\xf9\x5e\x18\x6a\x5b\x0e\x61\x8a\x7e\xa0\x3c\x55\x45\xd3\xea\xff\x00" /* 12 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\xff\x00" /* 13 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\xff\x00" /* 14 */ \
    "\xaa\x13\x55\x69\xe5\x78\x5b\x5b\xdb\x1d\x6f\x5b\xda\x91\x5a\x9d\x3c\x54\xff\x00" /* 15 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\xff\x00" /* 16 */ \
    "\x3e\x52\xc3\xc6\x3e\x52\x5a\xc3\x41\x08\xa3\xcd\xc6\x37\xc1\xf4\xf7\x4e\x3b\xb4\xd9\xc6\x2f\xc2\xc6\x41\xec\xc9\xee\xff\x00" /* 17 */ \
    "\xd3\x04\xb1\x41\xec\xd2\xcd\xeb\x77\xb3\xec\xad\x79\xab\xc5\x79\x9b\x87\xc9\xc8\x6a\xc9\xeb\xdb\x3c\xef\x9c\xd1\x74\xff\x00" /* 18 */ \
    "\xe8\xf1\x3b\xb4\x5d\xc3\x3e\x52\xc3\xc6\x3e\x52\x5a\xc3\x41\x08\xa3\xcd\xc6\x37\xc1\xf4\xf7\x4e\x3b\xb4\xd9\xc6\x2f\xff\x00" /* 19 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\xff\x00" /* 20 */ \
    "\x18\x5a\x5b\x56\x88\xda\x8e\xcb\xa0\xdb\x58\xc2\x61\xcf\x4f\xff\x00" /* 21 */ \
    "\xea\x42\x5a\x5a\xe1\x1a\xb8\xef\x12\x30\x5d\xaa\xe5\x38\x8d\x23\x88\x8d\xa6\x79\xa0\xa0\xa2\xd3\x51\xb4\x88\x8b\xff\x00" /* 22 */ \
    "\xdd\x20\x7a\xe5\x58\x56\x14\x12\xc4\x07\x2b\x24\x8d\x1c\x05\x3c\x52\xb8\x1d\xff\x00" /* 23 */ \
    "\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a\xff\x00" /* 24 */ \
    "\xff\x20\xe0\xb7\x5e\x5d\x0e\x74\xe7\xf0\x8c\x5e\x27\x7b\x0e\xa1\x0c\x5a\xe7\x10\xff\x00" /* 25 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x60\x5a\xaa\xe7\x10\x75\x5a\xe5\x58\x13\x78\x5e\x06\x8e\x5a\x04\x3c\x54\xff\x00" /* 26 */ \
    "\xe6\xa1\xa8\x60\xc2\x7c\x3f\x5a\x25\x55\xe8\x1d\x12\x5b\x5c\x13\x7c\x3f\x5a\x14\xda\x5a\x11\xd6\x27\x6d\xc0\xbb\x79\xb6\x44\xff\x00" /* 27 */ \
    "\x3e\x27\x6d\xe8\x1b\xf1\x9a\xe5\x37\x9b\x14\xda\x5a\x88\x92\x70\x7c\x3f\x7c\x3f\xce\x8e\xac\x8c\x2c\xaa\x27\x6d\xb2\xb4\x15\xff\x00" /* 28 */ \
    "\xdd\x88\x6d\x7c\x3f\x7c\x3f\x88\xfb\x7c\x3f\x7c\x3f\x0b\x60\x2d\x3a\xe8\x1a\x18\x5a\xd6\x8d\x59\x68\x79\x13\x5a\x5b\x4c\xff\x12\x85\xff\x00" /* 29 */ \
    "\x5e\xfb\x6d\x5e\x1b\x3a\x60\xe8\x1a\x8d\x59\x13\x5a\x5c\x18\x5a\xd6\x56\x4d\xfe\x12\x5b\x5c\x15\x5a\x5c\x42\x7c\x3f\x5a\xff\x00" /* 30 */ \
    "\x51\x07\xa2\x05\x1b\x3a\x60\xe8\x1a\xe5\x4e\x88\xda\x96\x7c\x3f\xcf\x60\xa0\x06\x8c\x3e\x5d\x4a\x8d\x59\x13\xea\x5a\x4c\xff\x00" /* 31 */ \
    "\x14\x5b\x5a\x27\x6d\x12\x5b\x5c\x27\x6d\xcc\x77\x18\x5a\xd6\x19\x7c\x3f\x7c\x3f\x13\x65\x5a\x56\x4d\xfe\xdd\x20\x6d\xdd\x21\xff\x00" /* 32 */ \
    "\x14\xda\x5a\x13\x5c\x5a\xe8\x1a\x15\x5a\x5a\x12\x60\x5c\x27\x6d\xfb\x7c\x3f\x7c\x3f\xaa\x12\x7c\x3f\x7c\x3f\xaa\x25\xff\x00" /* 33 */ \
    "\x25\x18\xfe\x61\x0b\x5e\xea\xda\x96\xda\xce\x67\x92\x86\x69\xdf\x7c\x3f\x5a\xdd\x20\x6a\x3c\x4a\x27\x72\xc0\xe5\x9e\x62\xff\x00" /* 34 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x68\x79\x61\x1d\xda\x56\xf3\xcf\x5d\x0e\xff\x00" /* 35 */ \
    "\x1b\x5a\x5a\x27\x7b\x69\xdc\x7c\x3f\x7c\x3f\x21\x1a\x5c\x97\x21\x1c\x7c\x3f\x7c\x3f\x27\x7b\x69\xdc\x7c\x3f\x7c\x3f\xe3\x60\x7c\x3f\x7c\x3f\x20\x1e\xff\x00" /* 36 */ \
    "\x8f\x7c\x3f\x7c\x3f\x88\xe3\x5f\xa0\xa0\x53\xa1\xa1\x3c\x4a\xe5\x1c\x31\x0e\xa8\x13\x7a\x5a\xe5\x2f\xdb\x1c\x7c\x3f\x7c\x3f\x27\x7b\xff\x00" /* 37 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xff\x00" /* 38 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x7c\x3f\xb0\x12\x08\x8a\x27\x7b\xdb\x53\x20\x5e\xcf\xff\x00" /* 39 */ \
    "\xcc\x7c\x3f\xe3\x68\x7c\x3f\x7c\x3f\x12\x5b\x9d\x8d\x23\x26\xcc\x7c\x3f\x12\x5c\x97\x26\xcd\x7c\x3f\x12\x5b\x9d\xe5\x68\x7c\x3f\x7c\x3f\x26\x45\xff\x00" /* 40 */ \
    "\xac\x0e\x73\x27\x7b\xaa\x0e\x68\xe4\x2a\x27\x7b\x42\x5a\x5a\xb8\xdb\x48\x7c\x3f\x7c\x3f\xe2\xde\x7c\x3f\x7c\x3f\xe5\xde\x7c\x3f\x7c\x3f\xfd\xff\x00" /* 41 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x7c\x3f\x7c\x3f\x12\xbd\x50\x7c\x2a\x27\x7b\xdb\x53\xd2\x32\xce\x9a\xe6\x1a\x7c\x2a\xa2\xe8\x32\xff\x00" /* 42 */ \
    "\xdb\x48\x7c\x3f\x7c\x3f\x12\x06\x69\x27\x7b\x97\x8f\x8f\xcf\xff\x00" /* 43 */ \
    "\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa4\x15\x07\x5e\x16\x07\x5e\x78\x61\xdd\x1d\x69\xff\x00" /* 44 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x7c\x3f\x7c\x3f\xe7\x10\x7c\x3f\x5b\x19\x5a\x5b\xff\xff\x0e\x74\xe7\xf0\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa8\xff\x00" /* 45 */ \
    "\xb5\xdb\x45\x7c\x3f\x7c\x3f\xe5\x45\xe7\x10\x7c\x3f\x7c\x3f\xb0\xe5\xf0\x7c\x3f\x7c\x3f\x13\xca\x5a\xe5\x58\x94\x24\x56\x07\x8d\x1c\x05\xde\xff\x00" /* 46 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\xac\x27\x7b\x54\xe6\x38\x80\xe5\xa1\xff\x00" /* 47 */ \
    "\x0e\x8a\x27\x7b\xfd\x7c\x3f\x7c\x3f\x0e\x35\x27\x7b\x97\x5a\x35\xcf\x64\x0e\x73\x27\x7b\xe4\x2a\x0e\x68\x27\x7b\xff\x00" /* 48 */ \
    "\xb2\x5f\x7c\x3f\x7c\x3f\xe8\x32\x13\x5d\x5a\x56\x18\x7c\x3f\x7c\x3f\x68\x61\x19\x5a\x5b\x4d\xfe\x12\x34\x18\x27\x7b\x97\x58\x1a\xcf\xff\x00" /* 49 */ \
    "\xe5\x90\x58\x5a\xdb\x20\x62\x5b\x13\x5d\x5a\x56\x4d\xfe\x0e\x8a\x27\x7b\x96\x5d\xcd\x5d\x43\x7c\x3f\x5a\xe6\x32\xa2\xe8\xff\x00" /* 50 */ \
    "\x5b\xc0\xfa\x64\x5b\x96\x5a\xce\x66\xc0\x8a\x61\x9d\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x5c\xd8\x4e\x1d\xff\x00" /* 51 */ \
    "\x12\x6d\x8f\x27\x7b\x88\xe3\x78\x7c\x3f\x7c\x3f\x88\xe6\x60\x7c\x3f\x7c\x3f\x78\x68\x79\x14\x7c\x3f\x7c\x3f\x12\x6d\x7f\x27\x7b\x79\x1d\x12\xff\x00" /* 52 */ \
    "\x88\xdb\x97\x1d\x1d\x7c\x2a\x5d\x57\x0c\x7c\x3f\x88\x8a\x6f\x88\x82\x67\xff\x00" /* 53 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x45\x09\xda\x56\x49\xce\x6e\xda\x56\xa5\xff\x00" /* 54 */ \
    "\xe8\x32\x13\x59\x59\xe5\x4c\xe5\x5e\x8f\x7c\x3f\x7c\x3f\xce\x5f\xa0\x3c\x50\x45\x9e\xe5\x9e\x5e\x8f\x7c\x3f\x7c\x3f\xcf\x4d\xe5\x9e\xff\x00" /* 55 */ \
    "\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x12\x6a\x8f\x27\x7b\xe3\x78\x13\x5a\xe6\x60\x15\x5a\x12\x6a\x7f\x14\x0f\x5a\x27\x7b\xff\x00" /* 56 */ \
    "\x45\x7c\x3f\xac\xaa\xe5\x9e\x5e\xe5\xd6\x5c\x65\x59\xce\x5b\xa2\x13\x5a\x5c\x51\x3b\x5d\x21\xdd\x2c\x5a\xb9\x95\x52\xb9\xff\x00" /* 57 */ \
    "\x94\xb6\xbb\xcf\xce\xc9\xbf\xd2\xbf\xbd\x88\xbc\xbb\xce\x7c\x2a\xbe\xbf\xc6\x7a\xbd\x94\xb6\xbd\xc9\xc7\xc7\xbb\xc8\xbe\xff\x00" /* 58 */ \
    "\x27\x7b\xe4\x34\x0e\x65\x27\x7b\xda\x56\x5a\xcf\x61\x5d\x37\x88\x94\x61\xce\x7c\x3f\x78\x60\x0e\x86\xda\x4e\xc0\x15\x59\xff\x00" /* 59 */ \
    "\x54\xe5\x46\x42\x5a\x5a\xb5\xdb\x45\x7c\x3f\x7c\x3f\x7c\x2a\xe7\x11\x7c\x3f\x7c\x3f\x16\x7c\x3f\x7c\x3f\x8b\x8e\x8b\x7e\xa0\xa6\xcf\x52\xff\x00" /* 60 */ \
    "\xe7\x10\x7c\x3f\x7c\x3f\x98\xe5\xf0\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x8b\x6e\xa0\xa0\x3c\x54\x1d\xff\x00" /* 61 */ \
    "\x14\x7c\x3f\x7c\x3f\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x14\x74\x5a\x13\x5d\x5a\x12\x5b\x9d\x27\x7b\x1d\x0e\x86\x27\x7b\xe4\x1f\xff\x00" /* 62 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x45\x82\x15\x67\x5c\x2b\x45\x2b\x45\x2b\xff\x00" /* 63 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa4\x15\x8e\x5a\x68\x61\x27\x7b\xff\x00" /* 64 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x7c\x3f\x7c\x3f\x12\x72\x72\x27\x7b\xdb\x55\x5b\x1a\xce\xaf\xe6\x32\xa2\xe8\x32\xff\x00" /* 65 */ \
    "\xe3\xa6\x54\xb8\x13\x7c\x3f\x5c\x8e\x59\x94\x83\x5e\x45\x5b\xea\x42\x5a\x5a\xb7\xdb\x47\xa0\x5b\x60\x88\xe4\x00\x7c\x3f\x5e\xff\x00" /* 66 */ \
    "\x13\x06\x5b\x7c\x2a\xe7\xd6\x6e\x7c\x2a\x88\x8a\x5f\xa1\x3c\x52\xff\x00" /* 67 */ \
    "\x13\x5e\x5a\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\x98\x27\x7b\x88\xfb\x7c\x3f\x7c\x3f\x97\xff\x00" /* 68 */ \
    "\xe3\xe0\x7c\x3f\x7c\x3f\x98\xe3\xf8\x7c\x3f\x7c\x3f\x68\x61\xe7\xf0\x7c\x3f\x7c\x3f\x0e\x74\x26\xe7\x10\x7c\x3f\x7c\x3f\x98\xe5\x18\x7c\x3f\x7c\x3f\xff\xfe\xff\x00" /* 69 */ \
    "\x42\x5a\x5a\x45\x5b\x7c\x3f\xb8\xdb\x48\x5d\x5a\x7c\x2a\x13\x97\x6b\x56\x4d\xfe\xff\x00" /* 70 */ \
    "\x12\x63\x8f\x27\x7b\x7c\x2a\xe3\x77\xce\x7c\x2a\xe6\x5f\xd0\x7c\x2a\x0e\x7f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x27\x7b\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x27\x81\xff\x00" /* 71 */ \
    "\x14\x15\x5c\x12\x5b\x7f\x27\x7b\x0a\x5d\x27\x7b\x14\x7c\x3f\x7c\x3f\x12\x5b\x7f\x27\x7b\x0a\x5b\x27\x7b\x0e\xa1\x8c\x2c\x18\xff\x00" /* 72 */ \
    "\x74\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\xe7\xee\x7c\x3f\x7c\x3f\x8d\x23\x0e\xa8\x27\x7b\xcc\x7c\x3f\xe7\xee\x7c\x3f\x7c\x3f\x12\x5c\x97\x27\x7b\xe5\xff\x00" /* 73 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x79\x78\x61\xdd\x20\x7c\x2a\x78\x5d\xff\x00" /* 74 */ \
    "\xc2\x5e\x5b\x5a\x5a\xc2\x7c\x3f\x5c\x9b\x5a\x42\x7c\x3f\x62\x5a\x5a\xc2\x7c\x3f\x5c\x9b\x5a\x42\x7c\x3f\x62\x5a\x5a\x20\x5f\x7c\x3f\x5f\xff\x00" /* 75 */ \
    "\x12\x48\x58\x27\x6d\x97\x07\x38\xce\xac\x12\x6d\x8f\x27\x7b\x88\xe3\x78\x7c\x3f\x7c\x3f\x88\xe6\x60\x7c\x3f\x7c\x3f\x0e\x67\x27\x7b\xff\x00" /* 76 */ \
    "\x42\x5a\x5a\x5a\x5a\xb3\xdb\x43\x5f\x5a\x5a\x5a\x7c\x3f\x7c\x3f\x7c\x3f\x45\x5c\x45\x55\xff\x00" /* 77 */ \
    "\xb0\xb1\x78\x60\x88\xfd\x7c\x3f\x7c\x3f\x0e\xac\x27\x7b\x80\xe5\xb9\x5e\x80\x1f\xb9\x56\x88\xe6\x78\x7c\x3f\x7c\x3f\x54\x8d\x1a\xe8\xff\x00" /* 78 */ \
    "\x88\xbf\xd2\xbf\x5a\x88\xbd\xc9\xc7\x5a\x5a\xcc\xbc\x5a\x5a\xd1\xbc\x5a\x5a\x88\x9f\xb2\x9f\x7c\x2a\xa0\xc3\xc8\xbe\x7a\xff\x00" /* 79 */ \
    "\x0e\x72\x27\x7b\x0e\xae\x27\x7b\x45\x5c\x7c\x3f\x7c\x3f\x0a\x04\x15\x7c\x3f\x7c\x3f\x17\x7c\x3f\x7c\x3f\x43\x5b\x5a\x7c\x3f\x27\x68\x27\x62\xff\x00" /* 80 */ \
    "\x68\x61\x42\x5a\x5a\xe5\x56\x90\xe5\x87\xdb\x47\x7c\x3f\x7c\x3f\x9e\x9e\xaa\xaf\xe5\x46\x21\xa0\x5c\x7c\x3f\x7c\x3f\xb7\xb2\x27\x7b\xff\x00" /* 81 */ \
    "\x63\xcf\x65\x0e\x63\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\x54\x45\x57\x12\x5a\xe9\x27\x7b\x97\xe9\x5a\xcf\x69\xdb\x20\x78\x5b\x19\xff\x00" /* 82 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x5d\xb0\x52\x12\x58\x58\x27\x7b\xcc\x7c\x3f\xe6\x32\xa2\xe8\x1a\xff\x00" /* 83 */ \
    "\x43\x5f\x5a\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x56\x18\x7c\x3f\x7c\x3f\x13\x38\x5a\x19\x7c\x3f\x7c\x3f\x15\x5a\x5b\xe1\xd1\x5b\x5d\x4d\xb1\x56\x4d\xff\x00" /* 84 */ \
    "\x18\x6c\x5b\x13\xf8\x5e\x06\xa1\xa1\x5e\x7c\x3f\xe2\x9e\x59\xa1\xa1\x3c\x4e\xff\x00" /* 85 */ \
    "\xe6\x60\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x12\x6d\x7f\x27\x7b\x68\x61\x8d\x1a\xe5\x2a\x27\x6d\xcc\x6c\x12\x5b\x5c\x15\x5a\x62\x13\xff\x00" /* 86 */ \
    "\x12\x62\x8f\x27\x7b\xe3\xf6\x7c\x3f\x7c\x3f\xe6\xde\x7c\x3f\x7c\x3f\x12\x70\x8f\x27\x7b\xe3\xf6\x7c\x3f\x7c\x3f\xe6\xde\x7c\x3f\x7c\x3f\x12\x7b\x8f\xff\x00" /* 87 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x55\x61\x79\xe5\x90\x5b\x5b\xdb\x20\xc5\x5a\xff\x00" /* 88 */ \
    "\xe7\x10\x7c\x3f\x7c\x3f\xb0\xe5\x58\x13\x7c\x3f\x7c\x3f\x07\x8f\x7c\x3f\x7c\x3f\x05\x3c\x53\x1d\xff\x00" /* 89 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x61\x88\x21\x60\x1e\x5d\x1e\x26\x88\xff\x00" /* 90 */ \
    "\xe7\x10\x7c\x3f\x7c\x3f\x19\x5a\x5b\xb1\xfe\xff\xe7\xf0\xff\x00" /* 91 */ \
    "\x3a\xcd\x71\xda\x56\x5d\xcc\x6c\x0e\x37\x19\x5a\x5b\xe7\x90\x7c\x3f\x7c\x3f\x5d\x51\x88\xe5\x68\x7c\x3f\x7c\x3f\x27\x7b\xe6\x22\x5f\xff\x00" /* 92 */ \
    "\xff\xb8\x14\x9f\xb3\x12\x5b\x64\xda\x1e\x4a\x27\x7b\x8d\x1a\xe8\x1a\x19\x7c\x3f\x7c\x3f\x80\xdb\xd7\x5d\xa7\xaa\xce\x78\x13\xff\x00" /* 93 */ \
    "\x88\x1a\x60\x80\x5a\x7c\x3f\x88\xdd\x60\x6d\x5a\x7c\x3f\x88\xdb\x98\x6d\x5a\xa3\x6b\xcf\x45\xea\xff\x00" /* 94 */ \
    "\x13\x9a\x5c\xe7\x18\x7c\x3f\x7c\x3f\xe5\x51\x0e\x78\x06\xda\x4e\x6d\x8c\x1e\x50\x2a\x04\x3c\x4f\x1d\xff\x00" /* 95 */ \
    "\x12\x59\x59\x27\x7b\x7c\x2a\x68\x79\xe8\x1a\x19\x5a\x5b\xe5\x4f\x13\x42\x5d\x4d\x00\x79\x61\xcf\x5e\xff\x00" /* 96 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\xfe\x5d\x27\x81\x0e\xff\x00" /* 97 */ \
    "\x42\x5a\x5a\xb9\xdb\x49\x7c\x3f\x5a\xe5\x49\x0e\x74\xe7\xf0\x5a\x5a\x27\x7b\x14\x5b\x5a\x13\xa1\x5b\xe7\xe0\x7e\x5a\x42\xff\x00" /* 98 */ \
    "\x12\x59\x59\x27\x7b\x97\x5b\x5a\xce\x7c\x2a\x12\x63\x8f\x27\x7b\x88\xe3\xff\x00" /* 99 */ \
    "\x78\xe6\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\xe8\x32\xfa\x7c\x3f\x7c\x3f\x88\xfc\x5a\x5b\xfa\x7c\x3f\x7c\x3f\x88\xfc\x5b\x5b\xfa\x7c\x3f\x7c\x3f\x88\xfc\x5c\xff\x00" /* 100 */ \
    "\x0e\xa8\x27\x7b\xcd\x74\x43\x7c\x3f\x7c\x3f\xe5\x78\x7c\x3f\x7c\x3f\x0e\x98\x27\x7b\x21\x60\x7c\x3f\x7c\x3f\x59\x59\x0e\xa9\x27\x7b\xcd\x5d\xff\x00" /* 101 */ \
    "\x88\x20\x60\x5c\x5b\x5a\x45\x7c\x2a\x78\x12\x7c\x3f\x7c\x3f\xe8\x32\x8d\x2c\x0e\x74\x27\x7b\x78\x61\x79\x0e\xa8\x13\x7a\x5a\x14\xff\x00" /* 102 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x62\x5b\x13\x74\x5b\xe7\x10\x7c\x3f\x7c\x3f\xe5\x58\xe4\x10\x7c\x3f\x7c\x3f\x06\x8c\x20\x04\x3c\x54\x45\x5b\xff\x00" /* 103 */ \
    "\xb8\xdd\x48\x5d\xe8\x1a\x19\x5a\x5c\x80\x94\x5f\xcf\x7c\xe8\x32\x0d\xde\xe5\x69\x21\x61\x7c\x3f\x7c\x3f\x9d\x9d\xe5\x61\x21\xff\x00" /* 104 */ \
    "\x42\x5a\x5a\xb5\xdd\x45\x5d\xad\xe7\xd1\x6d\x0b\xdd\xda\x8e\x7c\x3f\xa0\x3c\x54\xff\x00" /* 105 */ \
    "\x27\x7b\xda\x54\x6f\xcf\x76\x0e\x63\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\x93\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\x93\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xff\x00" /* 106 */ \
    "\xe5\x51\x8d\x1a\x19\x5b\x5b\xe4\x5f\x19\x7c\x3f\x7c\x3f\x5d\x58\x13\xf3\x5c\x5d\x28\xa9\xa1\x95\x53\xce\x62\xe4\x6f\x8c\x2a\xff\x00" /* 107 */ \
    "\xda\x98\x5a\x5a\xb4\xcf\x64\x20\x60\x5a\x5a\xa7\x0a\xb4\x45\x5d\x7c\x2a\x56\x8d\x59\x04\x12\x62\x5a\x05\x12\xda\x5a\x05\xff\x00" /* 108 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x12\x6a\x8f\x27\x7b\xe3\x78\x2b\x5a\xe6\xff\x00" /* 109 */ \
    "\xfc\x5b\x5b\xe4\xe0\x7c\x3f\x7c\x3f\x88\xfc\x5c\x5b\xfa\x7c\x3f\x7c\x3f\x96\x89\xcf\x64\xfa\x7c\x3f\x7c\x3f\x96\xc6\xcf\x5d\x43\x7c\x3f\x7c\x3f\x0e\xff\x00" /* 110 */ \
    "\x8d\x50\x13\xef\x5b\xe4\xf6\x7c\x3f\x7c\x3f\x80\xe2\x76\xa0\x3c\x50\xaa\x12\x8e\x5a\xaa\x25\xff\x00" /* 111 */ \
    "\x0e\x8c\x0a\x4a\xe0\x3a\x27\x7b\x65\x1a\xce\x9d\x8d\x35\xe8\x35\x18\xdd\x5a\xe7\x18\x7c\x3f\x7c\x3f\xa0\x56\xff\xff\x68\x68\xff\x00" /* 112 */ \
    "\x56\xe7\x11\x7c\x3f\x7c\x3f\x19\x5a\x5b\x13\x5d\x5a\x4d\xfe\x12\x15\x65\x27\x7b\x96\xa6\xce\xa1\xff\x00" /* 113 */ \
    "\x12\x7b\x8f\x27\x7b\xe6\x60\x7c\x3f\x7c\x3f\xe3\x78\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\x5d\x5c\x27\x81\x97\x69\x4a\xcf\xff\x00" /* 114 */ \
    "\xb7\xdb\x47\x60\x5b\x79\x60\x68\x68\x79\x61\x13\xfc\x5c\xe7\x10\x7c\x3f\x7c\x3f\xe5\x58\x42\x5d\x5a\x7c\x2a\x06\x2a\x22\x2a\x22\xff\x00" /* 115 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x7c\x2a\x97\xfb\x58\xce\x64\x97\x5a\xa5\xce\xff\x00" /* 116 */ \
    "\x13\x8a\x6f\xe4\x81\x8c\x80\x7c\x3f\x5b\xe2\x81\x9d\x3c\x4f\x1d\xff\x00" /* 117 */ \
    "\xfc\x5c\x5b\x12\x5a\x97\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\xe5\x32\xad\x12\x7c\x3f\x7c\x3f\x27\x89\x12\x7c\x3f\x7c\x3f\x8c\x59\x80\xe4\x77\x27\xff\x00" /* 118 */ \
    "\xb8\xdd\x48\x7c\x3f\x78\xaa\xad\xab\x13\xe7\x5b\x15\x7d\x5a\x88\xe4\xbe\x7c\x88\x8c\x80\x5b\x5a\x88\x8a\x7a\x9d\x3c\x4b\xff\x00" /* 119 */ \
    "\x88\xe8\x78\x7c\x3f\x7c\x3f\x12\x6d\x7f\x27\x7b\x1d\x88\xfb\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\xe3\x5e\x12\x59\x59\x13\x8e\x6c\x27\x7b\x97\xff\x00" /* 120 */ \
    "\x19\x5a\x5b\xe7\x10\x7c\x3f\x7c\x3f\x13\x60\x5a\x4d\xfe\x12\x86\x86\x27\x7b\x97\x27\x67\xce\xb5\xe6\x22\xa2\xe8\x32\xff\x00" /* 121 */ \
    "\xe5\x58\xdd\x21\x74\x7c\x2a\x13\x36\x60\x88\x8a\x5f\x86\x7c\x3f\xa1\x3c\x52\xff\x00" /* 122 */ \
    "\x42\x5a\x5a\xb7\xe5\x4f\xdb\x20\x7c\x3f\x7c\x3f\x19\x5a\x5b\x56\xff\xff\x0e\xa8\x13\x69\x5a\x14\x55\x5b\xea\x27\x7b\xcc\x61\xff\x00" /* 123 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x7c\x3f\x88\x20\xde\x7c\x3f\x7c\x3f\x7c\x3f\x56\xaa\xad\x12\x26\x05\x27\x7b\x97\xed\x73\xcf\x5f\xff\x00" /* 124 */ \
    "\x8f\x27\x7b\x88\xe3\x78\x7c\x3f\x7c\x3f\x88\xe6\x60\x7c\x3f\x7c\x3f\x12\x6a\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x12\x62\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\xff\x00" /* 125 */ \
    "\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x70\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\xa4\x15\xda\x5a\x68\x61\x27\x7b\xff\x00" /* 126 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\xb8\x60\x79\x19\x5a\x5b\xdb\x20\xff\x00" /* 127 */ \
    "\xe5\x4e\x07\xef\x98\xe6\xf0\x7c\x3f\x7c\x3f\x19\x5a\x5b\xb1\xe7\x10\x7c\x3f\x7c\x3f\xff\xff\x0e\x74\xe7\xf0\x7c\x3f\x7c\x3f\x27\x7b\x12\x5d\xff\x00" /* 128 */ \
    "\x5a\x87\x83\x7d\x8c\x89\x8d\x89\x80\x8e\x7c\x3f\x7c\x3f\xc8\x7d\x89\x87\x5a\xff\x00" /* 129 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x7c\x2a\x5d\x27\x81\x0e\xa6\x27\x7b\xff\x00" /* 130 */ \
    "\x0e\x89\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x68\x61\x14\x2d\x5c\x0e\x74\x27\x7b\x45\x75\xff\x00" /* 131 */ \
    "\xf0\x7c\x3f\x7c\x3f\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5d\x5b\x13\x7c\x3f\x7c\x3f\x27\x7b\x12\x5b\xb1\xe5\xff\x00" /* 132 */ \
    "\x26\xe5\x4c\x07\x5c\x3a\xda\x4e\x7c\x3f\x1d\xe7\xf0\x7c\x3f\x7c\x3f\x12\x5b\x9d\x26\x1d\x0e\x9c\x8d\x23\xf3\x26\x1d\xff\x00" /* 133 */ \
    "\x56\x06\x8c\x32\x3c\x55\x88\x7c\x2a\x12\x5b\x54\x27\x7b\x64\x1a\x85\x59\x88\x1f\x90\x7c\x3f\x7c\x3f\x13\x7c\x3f\x62\xab\xb0\x78\x4d\xff\x00" /* 134 */ \
    "\xb9\xb8\xbb\xf7\xf6\xba\xb0\xb1\xaf\x60\x78\x12\x5a\x9d\x27\x7b\x88\xe3\x68\x7c\x3f\x5d\x12\x5b\x9d\x8d\x23\x27\x7b\x12\xff\x00" /* 135 */ \
    "\x19\x7c\x3f\x7c\x3f\x13\x3f\x91\xdc\x1f\x2a\x0a\x7c\x3f\x88\x5a\x5f\x2c\x22\xa1\x3c\x52\xff\x00" /* 136 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x1d\x27\x5f\xba\x78\x60\x54\x27\x6c\xe5\xff\x00" /* 137 */ \
    "\x9a\xbd\xce\xce\xd3\x7a\xc8\xcf\xc6\x67\x64\xbd\xc9\xca\xd3\x7a\x89\xbb\x7a\x7f\x8a\x7a\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x88\x9d\xa9\xff\x00" /* 138 */ \
    "\xe5\x32\x29\x97\x08\x38\xce\x76\x97\x5a\xa5\xce\x7a\xda\x56\x6b\xce\x92\xda\x56\x6c\xce\x8d\x88\x59\x88\x7c\x3f\x7c\x3f\x29\xff\x00" /* 139 */ \
    "\x5c\x0b\x7c\x3f\x54\xe5\x46\x16\x7c\x3f\x7c\x3f\xb2\x51\x2a\x2d\x22\xaa\x45\x5b\x7c\x3f\xa6\xa6\xa4\xcf\xff\x00" /* 140 */ \
    "\xad\x15\x7c\x3f\x7c\x3f\x13\x9e\x5c\xab\x88\xfa\x61\x5b\x8a\x61\x9d\x3c\x55\xb3\xb5\x9d\xa5\xce\xff\x00" /* 141 */ \
    "\x18\xbe\x5a\x13\xe3\x5b\xdb\x8e\x7c\x3f\x7c\x3f\xa0\xa0\x3c\x52\x42\x5a\x5a\xb8\xa6\xa6\xb7\x95\x4f\xcf\x6a\xdb\x47\x6b\x5b\xff\x00" /* 142 */ \
    "\xbd\xc9\xbe\xbf\xb5\x91\x86\x93\xb7\x7b\x97\x7c\xaa\xbb\xcc\xbb\xbe\xc9\xd2\xc9\xc8\x7c\x7a\xce\xc2\xbf\xc8\x7c\x2a\xc0\xff\x00" /* 143 */ \
    "\x27\x7b\xdb\x54\x72\x5e\xcf\x7c\x3f\x12\x5a\xeb\x27\x6a\x97\x5a\xeb\xce\xff\x00" /* 144 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\x79\xb5\xb2\x44\xff\x00" /* 145 */ \
    "\x12\x7e\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x61\x14\x7c\x3f\x7c\x3f\x42\x6d\x5a\x0e\xff\x00" /* 146 */ \
    "\x42\x5a\x5a\x56\x68\x79\xe5\x46\xdd\xc8\x5a\x5d\xb8\x15\x7e\x5a\x13\x7c\x3f\x7c\x3f\x85\x25\xda\x8a\xbe\x58\x62\x9d\x3c\x52\xff\x00" /* 147 */ \
    "\x7f\x27\x7b\x15\x5a\x6a\x68\x61\x12\x5a\xa4\x27\x7b\x18\xce\x5a\xe6\x70\x7c\x3f\x7c\x3f\xe3\x80\x7c\x3f\x7c\x3f\x27\x88\xe6\x22\xe8\xff\x00" /* 148 */ \
    "\x0e\x72\x7c\x3f\x7c\x3f\x27\x7b\x97\xaa\xad\xcf\x5c\x59\x3d\xff\x00" /* 149 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x20\x60\xff\x00" /* 150 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x1d\x13\x5a\x5c\x51\x4b\xec\x97\x5a\xff\x00" /* 151 */ \
    "\x5b\x42\x7c\x2a\x42\x5a\x5a\xb8\xab\xb1\xaa\x13\x83\x5d\xdb\x48\x7c\x3f\x7c\x3f\x42\x7c\x2a\xb9\x88\xe4\x5f\x88\x8a\x5e\xa0\x3c\x54\xff\x00" /* 152 */ \
    "\x12\x07\x38\x27\x7b\xdb\x54\xf0\x73\x7c\x2a\x12\x5a\xa3\x27\x7b\x7c\x2a\x12\x5a\xa2\x15\x59\x59\x27\x7b\xff\x00" /* 153 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x66\x15\x7c\x3f\x7c\x3f\xe5\xae\x81\xe5\x5a\x8d\x1c\xe3\x5a\xdd\x1d\x5c\xdb\x55\xe9\x5e\xd6\x4b\x45\xff\x00" /* 154 */ \
    "\x42\x5c\x5a\x45\x80\x13\x4b\x5a\xe7\x18\x8d\x5b\x1a\x67\x7c\x3f\xa1\x3a\x54\x20\xe0\x70\x5b\x5e\x1d\xff\x00" /* 155 */ \
    "\xe5\x50\x0e\xa8\x13\x81\x5a\x14\x7c\x3f\x7c\x3f\x27\x7b\xcc\x7c\x2a\x0e\xff\x00" /* 156 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\xab\x5b\x27\x81\xda\x56\x97\xce\x5f\x44\xff\x00" /* 157 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\xd7\x5a\x27\x81\xff\x00" /* 158 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x61\x0e\x63\x14\x1b\x5b\x27\x7b\x0e\x8b\xff\x00" /* 159 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x8d\x50\x45\x10\x43\x5a\x5a\x43\x20\xff\x00" /* 160 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\x79\x19\x5a\x58\x18\x1f\x5b\x13\x67\xff\x00" /* 161 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x43\x7c\x3f\x7c\x3f\xf6\x97\x5a\xa5\xce\x67\x97\xff\x00" /* 162 */ \
    "\x06\xab\xe2\x1b\xda\x4b\x7c\x3f\xe2\x22\xb3\x04\x3c\x4d\x1d\xff\x00" /* 163 */ \
    "\xe3\xde\x7c\x3f\x7c\x3f\x0a\x5c\x40\x7b\xf6\xb2\x7f\x59\x58\xaa\xf7\x60\xb0\x8d\x1a\xe8\x1a\xdb\x20\x0f\x64\x19\x4a\x5e\x13\xff\x00" /* 164 */ \
    "\x12\x5a\x97\x14\x7c\x3f\x7c\x3f\x27\x7b\xcd\x5d\x43\xe1\x5a\xed\x14\x7c\x3f\x7c\x3f\x13\x5e\x5a\x0e\xff\x00" /* 165 */ \
    "\x42\x5b\x5a\x7c\x3f\xb7\xdb\x47\x5d\x5a\x0e\xff\x00" /* 166 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0c\x7c\x3f\x27\x81\xda\x56\xa5\xcf\x9b\xff\x00" /* 167 */ \
    "\x0a\x6f\x0e\x8a\x27\x7b\x95\x1d\xcf\xbb\x19\x5a\x5b\x18\x7c\x3f\x7c\x3f\x5d\x4f\xff\xfe\x79\x61\xb7\xb9\xb8\xb4\xb3\xb5\xb2\xff\x00" /* 168 */ \
    "\x27\x7b\xe3\xf6\x7c\x3f\x7c\x3f\xe6\xde\x7c\x3f\x7c\x3f\x0e\x74\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa8\x13\x5d\x5a\xe7\xee\x3c\x5a\x27\x7b\xff\x00" /* 169 */ \
    "\x13\xba\x63\x7c\x2a\xe4\x71\xe3\x21\x8a\x6e\xa0\x9d\x7c\x3f\x7c\x3f\xdb\x55\x7c\x3f\x7c\x3f\xcc\x5e\xff\x00" /* 170 */ \
    "\x59\xa5\x27\x7b\x95\x90\x66\x5b\xcf\x5f\x1d\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x14\xff\x00" /* 171 */ \
    "\xa8\x14\x7c\x3f\x7c\x3f\x27\x7b\xcc\x73\x12\x5b\x97\x14\xf8\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\x63\x14\x83\x5b\x27\x7b\x0e\xa9\xff\x00" /* 172 */ \
    "\x17\x67\x5b\x18\x6a\x5b\x88\xdb\x8e\x7c\x3f\x7c\x3f\xa0\xa0\xa7\xcf\x50\xa3\x45\x5c\x27\x7a\x3c\x54\x42\x5a\x5a\xb2\xa3\x45\xff\x00" /* 173 */ \
    "\x12\x5b\x9d\x26\xcc\x7c\x3f\x12\x5c\x97\x26\xcc\x7c\x3f\xed\x68\x68\x79\x61\x12\x5a\xb1\x26\xab\xac\xff\x00" /* 174 */ \
    "\xe8\x32\x5f\x7c\x3f\x7c\x3f\xe8\x1a\x57\x4d\xff\x56\x88\xda\xc6\x6c\x6a\xcd\x41\xec\x09\x07\x68\x68\x68\x60\x79\x61\x70\x17\xff\x00" /* 175 */ \
    "\xcc\x61\x42\x5f\x5a\x0e\xa9\x45\x4f\x1d\x12\x5b\x9d\xe7\xf0\x7c\x3f\x7c\x3f\x8d\x23\x27\x7b\x12\x5c\x97\x27\x7b\xcc\x47\xed\xff\x00" /* 176 */ \
    "\x27\x7b\xe6\x60\x7c\x3f\x7c\x3f\xe3\x78\x7c\x3f\x7c\x3f\x78\xa9\xe8\x39\xe5\x78\x5d\x5a\x79\xdd\x45\x7b\x0e\xa4\xa1\xe8\x21\x27\x7b\xff\x00" /* 177 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\x79\x19\x5a\x58\x18\xa4\x5b\x13\x67\xff\x00" /* 178 */ \
    "\x13\x5e\x5b\xdb\x8e\x7c\x3f\x7c\x3f\xa0\xa0\x3c\x52\x1d\xff\x00" /* 179 */ \
    "\x0e\x63\x27\x7b\x0e\x1a\x27\x6f\x80\xe4\xa1\x5c\x14\x7c\x3f\x5b\x96\x59\xce\x80\x14\x7c\x3f\x5b\x96\x58\xce\x79\x14\x7c\x3f\x5b\xff\x00" /* 180 */ \
    "\x13\xb4\x5c\x14\x7c\x3f\x7c\x3f\xe5\x44\xa7\xe4\xa0\x5a\xa7\xe4\xc0\x5a\xff\x00" /* 181 */ \
    "\x78\x60\x88\x20\xe0\x7c\x3f\x7c\x3f\x7c\x3f\x88\x21\xe0\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\xa0\x14\x7c\x3f\x7c\x3f\x12\x5b\x54\x27\x7b\x65\x50\xce\x7c\x3f\x0e\xff\x00" /* 182 */ \
    "\x27\x7b\xe5\x32\x0e\x9a\x14\x7c\x3f\x5b\x13\x91\x5a\x7c\x2a\x27\x7b\x14\x7c\x3f\x5c\x0e\x96\x13\x5d\x5a\x27\x7b\xe5\x32\x0e\x9a\xff\x00" /* 183 */ \
    "\x0e\x69\x27\x6a\xfc\x7c\x3f\x7c\x3f\x21\x60\x7c\x3f\x7c\x3f\x4a\x59\x20\x60\x7c\x3f\x7c\x3f\x5c\x12\x70\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0a\x76\x14\xff\x00" /* 184 */ \
    "\xe5\x89\xdd\x1e\x5c\xdb\x47\x7c\x3f\x7c\x3f\x13\x65\x5b\xe7\x10\xb6\x5b\xe5\x58\xb0\x07\x8d\xe0\xb4\x5b\x05\x3c\x52\x1d\xff\x00" /* 185 */ \
    "\x0e\x34\x27\x7b\xdb\x53\x63\x7e\xcf\x74\x42\x5a\x5a\xb2\x5f\x7c\x3f\x7c\x3f\x68\x68\x79\x61\xe5\x4a\x19\x5a\x5b\x13\x65\x5a\xff\x00" /* 186 */ \
    "\x68\x68\x79\x61\x14\x7c\x3f\x7c\x3f\xdb\x20\x7c\x3f\x7c\x3f\xe5\x58\x13\x7f\x5d\x06\x8c\x20\x5c\x4c\x04\x3c\x52\xff\x00" /* 187 */ \
    "\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\xe5\x78\xa8\x5d\x12\x58\x59\x14\xb7\x5d\x27\x7b\xff\x00" /* 188 */ \
    "\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\xb2\xb5\x27\x7b\xb2\xb5\x27\x7b\x68\x79\xe8\x60\x86\x5a\x8d\x59\x8d\x1a\x08\xcf\x57\xff\x00" /* 189 */ \

uint8_t exactPatternStore[] = TLVSCAN_EXACT_STORE;
const uint8_t builtinExactPatternStore[] = TLVSCAN_EXACT_STORE;
const size_t exactPatternStoreSize = sizeof exactPatternStore;
uint8_t wildcardPatternStore[] = TLVSCAN_WILDCARD_STORE;
const uint8_t builtinWildcardPatternStore[] = TLVSCAN_WILDCARD_STORE;
const size_t wildcardPatternStoreSize = sizeof wildcardPatternStore;
static_assert(sizeof exactPatternStore == 36663);
static_assert(sizeof wildcardPatternStore == 5811);

#define TLVSCAN_EXACT_RECORDS \
    {SignatureKind::Boot, exactPatternStore + 0, 16, "Prtyboot.A", RepairRoutine::DisinfectPrtyboot, 0, 0x00}, /* 0 */ \
    {SignatureKind::Boot, exactPatternStore + 16, 16, "Prtyboot.B", RepairRoutine::DisinfectPrtyboot, 0, 0x00}, /* 1 */ \
    {SignatureKind::Boot, exactPatternStore + 32, 15, "Stoned.Empire.A", RepairRoutine::DisinfectEmpireA, 0, 0x00}, /* 2 */ \
    {SignatureKind::Boot, exactPatternStore + 47, 24, "Stoned.2", RepairRoutine::DisinfectStoned2, 0, 0x00}, /* 3 */ \
    {SignatureKind::Boot, exactPatternStore + 71, 15, "Stoned.Empire.B.1", RepairRoutine::DisinfectEmpireB1, 0, 0x00}, /* 4 */ \
    {SignatureKind::Boot, exactPatternStore + 86, 24, "Stoned.Face", RepairRoutine::DisinfectStonedFace, 0, 0x00}, /* 5 */ \
    {SignatureKind::Boot, exactPatternStore + 110, 24, "Stoned.June_4th.ABCD", RepairRoutine::DisinfectStonedFace, 0, 0x00}, /* 6 */ \
    {SignatureKind::Boot, exactPatternStore + 134, 16, "Stoned.Leszopt.A", RepairRoutine::DisinfectStonedFace, 0, 0x00}, /* 7 */ \
    {SignatureKind::Boot, exactPatternStore + 150, 24, "Stoned", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 8 */ \
    {SignatureKind::Boot, exactPatternStore + 174, 16, "Stoned.Alive", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 9 */ \
    {SignatureKind::Boot, exactPatternStore + 190, 24, "Stoned.ComX", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 10 */ \
    {SignatureKind::Boot, exactPatternStore + 214, 24, "Stoned.HiDOS", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 11 */ \
    {SignatureKind::Boot, exactPatternStore + 238, 15, "Stoned.Leszopt.B", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 12 */ \
    {SignatureKind::Boot, exactPatternStore + 253, 24, "Stoned.LoveChld", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 13 */ \
    {SignatureKind::Boot, exactPatternStore + 277, 14, "Stoned.No_Int", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 14 */ \
    {SignatureKind::Boot, exactPatternStore + 291, 15, "Stoned.SwedishD", RepairRoutine::DisinfectStoned, 0, 0x00}, /* 15 */ \
    {SignatureKind::Boot, exactPatternStore + 306, 24, "Stoned.Spook", RepairRoutine::DisinfectSpook, 0, 0x00}, /* 16 */ \
    {SignatureKind::Boot, exactPatternStore + 330, 16, "Stoned.16", RepairRoutine::DisinfectStoned16, 0, 0x00}, /* 17 */ \
    {SignatureKind::Boot, exactPatternStore + 346, 24, "Stoned.Guillion", RepairRoutine::DisinfectGuillion, 0, 0x00}, /* 18 */ \
    {SignatureKind::Boot, exactPatternStore + 370, 24, "XBoot", RepairRoutine::DisinfectGuillion, 0, 0x00}, /* 19 */ \
    {SignatureKind::Boot, exactPatternStore + 394, 24, "Stoned.8", RepairRoutine::DisinfectStoned8, 0, 0x00}, /* 20 */ \
    {SignatureKind::Boot, exactPatternStore + 418, 24, "Stoned.H", RepairRoutine::DisinfectStoned8, 0, 0x00}, /* 21 */ \
    {SignatureKind::Boot, exactPatternStore + 442, 14, "EDV", RepairRoutine::DisinfectEdv, 0, 0x00}, /* 22 */ \
    {SignatureKind::Boot, exactPatternStore + 456, 24, "Stoned.Angelina", RepairRoutine::DisinfectAngelina, 0, 0x00}, /* 23 */ \
    {SignatureKind::Boot, exactPatternStore + 480, 24, "Stoned.Bunny.A or .B", RepairRoutine::DisinfectBunny, 0, 0x00}, /* 24 */ \
    {SignatureKind::Boot, exactPatternStore + 504, 24, "Stoned.Bunny.C", RepairRoutine::DisinfectBunny, 0, 0x00}, /* 25 */ \
    {SignatureKind::Boot, exactPatternStore + 528, 24, "Stoned.Devil", RepairRoutine::DisinfectDevil, 0, 0x00}, /* 26 */ \
    {SignatureKind::Boot, exactPatternStore + 552, 24, "Ripper", RepairRoutine::DisinfectRipper, 0, 0x01}, /* 27 */ \
    {SignatureKind::Boot, exactPatternStore + 576, 24, "Stoned.Dinamo", RepairRoutine::DisinfectRipper, 0, 0x00}, /* 28 */ \
    {SignatureKind::Boot, exactPatternStore + 600, 24, "Zharinov", RepairRoutine::DisinfectZharinov, 0, 0x00}, /* 29 */ \
    {SignatureKind::Boot, exactPatternStore + 624, 16, "Stoned.Empire.B.2", RepairRoutine::DisinfectEmpireB2, 0, 0x00}, /* 30 */ \
    {SignatureKind::Boot, exactPatternStore + 640, 16, "Stoned.Empire.B.2(dead)", RepairRoutine::DisinfectEmpireB2, 0, 0x00}, /* 31 */ \
    {SignatureKind::Boot, exactPatternStore + 656, 16, "Joshi.A", RepairRoutine::DisinfectJoshi, 0, 0x00}, /* 32 */ \
    {SignatureKind::Boot, exactPatternStore + 672, 15, "Joshi.B", RepairRoutine::DisinfectJoshi, 0, 0x00}, /* 33 */ \
    {SignatureKind::Boot, exactPatternStore + 687, 16, "ChinFish", RepairRoutine::DisinfectChinFish, 0, 0x00}, /* 34 */ \
    {SignatureKind::Boot, exactPatternStore + 703, 24, "QuoxG", RepairRoutine::DisinfectQuox, 0, 0x00}, /* 35 */ \
    {SignatureKind::Boot, exactPatternStore + 727, 15, "Flip", RepairRoutine::DisinfectFlip, 0, 0x00}, /* 36 */ \
    {SignatureKind::Boot, exactPatternStore + 742, 16, "Stoned.LZR", RepairRoutine::DisinfectLzr, 0, 0x00}, /* 37 */ \
    {SignatureKind::Boot, exactPatternStore + 758, 24, "AntiEXE", RepairRoutine::DisinfectAntiExe, 0, 0x00}, /* 38 */ \
    {SignatureKind::Boot, exactPatternStore + 782, 10, "FinSpray", RepairRoutine::DisinfectFinSpray, 0, 0x00, MatchRule::Never}, /* 39 */ \
    {SignatureKind::Boot, exactPatternStore + 792, 13, "Form", RepairRoutine::DisinfectForm, 0, 0x00}, /* 40 */ \
    {SignatureKind::Boot, exactPatternStore + 805, 16, "Aircop", RepairRoutine::DisinfectAircop, 0, 0x00}, /* 41 */ \
    {SignatureKind::Boot, exactPatternStore + 821, 15, "AircopC", RepairRoutine::DisinfectAircop, 0, 0x00}, /* 42 */ \
    {SignatureKind::Boot, exactPatternStore + 836, 16, "AircopG", RepairRoutine::DisinfectAircop, 0, 0x00}, /* 43 */ \
    {SignatureKind::Boot, exactPatternStore + 852, 10, "Qrry", RepairRoutine::DisinfectAircop, 0, 0x00, MatchRule::Never}, /* 44 */ \
    {SignatureKind::Boot, exactPatternStore + 862, 15, "PrScrBoo", RepairRoutine::DisinfectPrScrBoo, 0, 0x00}, /* 45 */ \
    {SignatureKind::Boot, exactPatternStore + 877, 10, "WXYC", RepairRoutine::DisinfectWxyc, 0, 0x00, MatchRule::Never}, /* 46 */ \
    {SignatureKind::Boot, exactPatternStore + 887, 16, "Stoned.Michelnglo.ABCDF", RepairRoutine::DisinfectMichelangelo, 0, 0x01}, /* 47 */ \
    {SignatureKind::Boot, exactPatternStore + 903, 24, "Stoned.Michelnglo.E", RepairRoutine::DisinfectMichelangelo, 0, 0x01}, /* 48 */ \
    {SignatureKind::Boot, exactPatternStore + 927, 16, "Stoned.Michelnglo.G", RepairRoutine::DisinfectMichelangelo, 0, 0x01}, /* 49 */ \
    {SignatureKind::Boot, exactPatternStore + 943, 15, "DiskKill", RepairRoutine::DisinfectDiskKiller, 0, 0x01}, /* 50 */ \
    {SignatureKind::Boot, exactPatternStore + 958, 24, "PingPong", RepairRoutine::DisinfectPingPong, 0, 0x00}, /* 51 */ \
    {SignatureKind::Boot, exactPatternStore + 982, 16, "Stoned.Azusa", RepairRoutine::DisinfectAzusa, 0, 0x00}, /* 52 */ \
    {SignatureKind::Boot, exactPatternStore + 998, 16, "Stoned.Empire.Monkey.A", RepairRoutine::DisinfectMonkey, 0, 0x00}, /* 53 */ \
    {SignatureKind::Boot, exactPatternStore + 1014, 16, "Stoned.Empire.Monkey.B", RepairRoutine::DisinfectMonkey, 0, 0x00}, /* 54 */ \
    {SignatureKind::Boot, exactPatternStore + 1030, 10, "WW2048", RepairRoutine::DisinfectWw2048Boot, 0, 0x00, MatchRule::Never}, /* 55 */ \
    {SignatureKind::Boot, exactPatternStore + 1040, 16, "Brasil", RepairRoutine::None, 0, 0x00}, /* 56 */ \
    {SignatureKind::Boot, exactPatternStore + 1056, 14, "Tequila(MBR)", RepairRoutine::None, 0, 0x01}, /* 57 */ \
    {SignatureKind::Boot, exactPatternStore + 1070, 14, "DiskKiller-2", RepairRoutine::None, 0, 0x01}, /* 58 */ \
    {SignatureKind::Boot, exactPatternStore + 1084, 24, "DiskKiller-3", RepairRoutine::None, 0, 0x01}, /* 59 */ \
    {SignatureKind::Boot, exactPatternStore + 1108, 16, "DiskKiller-4", RepairRoutine::None, 0, 0x01}, /* 60 */ \
    {SignatureKind::Boot, exactPatternStore + 1124, 24, "RIPPER-1", RepairRoutine::None, 0, 0x01}, /* 61 */ \
    {SignatureKind::Boot, exactPatternStore + 1148, 14, "12-1", RepairRoutine::None, 0, 0x00}, /* 62 */ \
    {SignatureKind::Boot, exactPatternStore + 1162, 16, "2-1", RepairRoutine::None, 0, 0x00}, /* 63 */ \
    {SignatureKind::Boot, exactPatternStore + 1178, 24, "3Devils-1", RepairRoutine::None, 0, 0x00}, /* 64 */ \
    {SignatureKind::Boot, exactPatternStore + 1202, 23, "3NOP-1", RepairRoutine::None, 0, 0x00}, /* 65 */ \
    {SignatureKind::Boot, exactPatternStore + 1225, 24, "AAV-1", RepairRoutine::None, 0, 0x00}, /* 66 */ \
    {SignatureKind::Boot, exactPatternStore + 1249, 24, "ABS-1", RepairRoutine::None, 0, 0x00}, /* 67 */ \
    {SignatureKind::Boot, exactPatternStore + 1273, 24, "Agent-190", RepairRoutine::None, 0, 0x00}, /* 68 */ \
    {SignatureKind::Boot, exactPatternStore + 1297, 24, "Ailbone-1", RepairRoutine::None, 0, 0x00}, /* 69 */ \
    {SignatureKind::Boot, exactPatternStore + 1321, 14, "Aircop-5", RepairRoutine::None, 0, 0x00}, /* 70 */ \
    {SignatureKind::Boot, exactPatternStore + 1335, 24, "Alar-1", RepairRoutine::None, 0, 0x00}, /* 71 */ \
    {SignatureKind::Boot, exactPatternStore + 1359, 24, "Alfa-1", RepairRoutine::None, 0, 0x00}, /* 72 */ \
    {SignatureKind::Boot, exactPatternStore + 1383, 16, "Anthrax-4", RepairRoutine::None, 0, 0x00}, /* 73 */ \
    {SignatureKind::Boot, exactPatternStore + 1399, 16, "Anti-22", RepairRoutine::None, 0, 0x00}, /* 74 */ \
    {SignatureKind::Boot, exactPatternStore + 1415, 24, "AntiMD-1", RepairRoutine::None, 0, 0x00}, /* 75 */ \
    {SignatureKind::Boot, exactPatternStore + 1439, 24, "AP-1", RepairRoutine::None, 0, 0x00}, /* 76 */ \
    {SignatureKind::Boot, exactPatternStore + 1463, 24, "April-3", RepairRoutine::None, 0, 0x00}, /* 77 */ \
    {SignatureKind::Boot, exactPatternStore + 1487, 24, "Aslf-1", RepairRoutine::None, 0, 0x00}, /* 78 */ \
    {SignatureKind::Boot, exactPatternStore + 1511, 20, "AT-11", RepairRoutine::None, 0, 0x00}, /* 79 */ \
    {SignatureKind::Boot, exactPatternStore + 1531, 24, "AUS1024B-1", RepairRoutine::None, 0, 0x00}, /* 80 */ \
    {SignatureKind::Boot, exactPatternStore + 1555, 16, "Autumnal-1", RepairRoutine::None, 0, 0x00}, /* 81 */ \
    {SignatureKind::Boot, exactPatternStore + 1571, 24, "Avatar-2", RepairRoutine::None, 0, 0x00}, /* 82 */ \
    {SignatureKind::Boot, exactPatternStore + 1595, 24, "AvatarBigBang-1", RepairRoutine::None, 0, 0x00}, /* 83 */ \
    {SignatureKind::Boot, exactPatternStore + 1619, 24, "Avenger-1", RepairRoutine::None, 0, 0x00}, /* 84 */ \
    {SignatureKind::Boot, exactPatternStore + 1643, 16, "Azusa-2", RepairRoutine::None, 0, 0x00}, /* 85 */ \
    {SignatureKind::Boot, exactPatternStore + 1659, 24, "B-2", RepairRoutine::None, 0, 0x00}, /* 86 */ \
    {SignatureKind::Boot, exactPatternStore + 1683, 24, "BadBrain-1", RepairRoutine::None, 0, 0x00}, /* 87 */ \
    {SignatureKind::Boot, exactPatternStore + 1707, 24, "Bhorse-2", RepairRoutine::None, 0, 0x00}, /* 88 */ \
    {SignatureKind::Boot, exactPatternStore + 1731, 24, "Bios-3", RepairRoutine::None, 0, 0x00}, /* 89 */ \
    {SignatureKind::Boot, exactPatternStore + 1755, 24, "BlackHack-1", RepairRoutine::None, 0, 0x00}, /* 90 */ \
    {SignatureKind::Boot, exactPatternStore + 1779, 24, "BNB-2", RepairRoutine::None, 0, 0x00}, /* 91 */ \
    {SignatureKind::Boot, exactPatternStore + 1803, 24, "BOO-1", RepairRoutine::None, 0, 0x00}, /* 92 */ \
    {SignatureKind::Boot, exactPatternStore + 1827, 24, "Boot-3", RepairRoutine::None, 0, 0x00}, /* 93 */ \
    {SignatureKind::Boot, exactPatternStore + 1851, 24, "Bootache-4", RepairRoutine::None, 0, 0x00}, /* 94 */ \
    {SignatureKind::Boot, exactPatternStore + 1875, 24, "BootCOM-1", RepairRoutine::None, 0, 0x00}, /* 95 */ \
    {SignatureKind::Boot, exactPatternStore + 1899, 24, "BootExe-1", RepairRoutine::None, 0, 0x00}, /* 96 */ \
    {SignatureKind::Boot, exactPatternStore + 1923, 24, "Born2Loose-1", RepairRoutine::None, 0, 0x00}, /* 97 */ \
    {SignatureKind::Boot, exactPatternStore + 1947, 24, "Bounty-1", RepairRoutine::None, 0, 0x00}, /* 98 */ \
    {SignatureKind::Boot, exactPatternStore + 1971, 24, "BR-2", RepairRoutine::None, 0, 0x00}, /* 99 */ \
    {SignatureKind::Boot, exactPatternStore + 1995, 16, "Brain-1", RepairRoutine::None, 0, 0x00}, /* 100 */ \
    {SignatureKind::Boot, exactPatternStore + 2011, 24, "Brasil-2", RepairRoutine::None, 0, 0x00}, /* 101 */ \
    {SignatureKind::Boot, exactPatternStore + 2035, 24, "Breaker-1", RepairRoutine::None, 0, 0x00}, /* 102 */ \
    {SignatureKind::Boot, exactPatternStore + 2059, 24, "Breakpoint-1", RepairRoutine::None, 0, 0x00}, /* 103 */ \
    {SignatureKind::Boot, exactPatternStore + 2083, 13, "Buddy-1", RepairRoutine::None, 0, 0x00}, /* 104 */ \
    {SignatureKind::Boot, exactPatternStore + 2096, 24, "Bug70-1", RepairRoutine::None, 0, 0x00}, /* 105 */ \
    {SignatureKind::Boot, exactPatternStore + 2120, 24, "Bupt-1", RepairRoutine::None, 0, 0x00}, /* 106 */ \
    {SignatureKind::Boot, exactPatternStore + 2144, 24, "Bye-2", RepairRoutine::None, 0, 0x00}, /* 107 */ \
    {SignatureKind::Boot, exactPatternStore + 2168, 24, "C-3", RepairRoutine::None, 0, 0x00}, /* 108 */ \
    {SignatureKind::Boot, exactPatternStore + 2192, 16, "CAZ-2", RepairRoutine::None, 0, 0x00}, /* 109 */ \
    {SignatureKind::Boot, exactPatternStore + 2208, 24, "Cekov-1", RepairRoutine::None, 0, 0x00}, /* 110 */ \
    {SignatureKind::Boot, exactPatternStore + 2232, 24, "Cha-2", RepairRoutine::None, 0, 0x00}, /* 111 */ \
    {SignatureKind::Boot, exactPatternStore + 2256, 24, "Chan-1", RepairRoutine::None, 0, 0x00}, /* 112 */ \
    {SignatureKind::Boot, exactPatternStore + 2280, 24, "Chick-1", RepairRoutine::None, 0, 0x00}, /* 113 */ \
    {SignatureKind::Boot, exactPatternStore + 2304, 24, "Chlor-1", RepairRoutine::None, 0, 0x00}, /* 114 */ \
    {SignatureKind::Boot, exactPatternStore + 2328, 24, "Chloride-1", RepairRoutine::None, 0, 0x00}, /* 115 */ \
    {SignatureKind::Boot, exactPatternStore + 2352, 24, "Civil-2", RepairRoutine::None, 0, 0x00}, /* 116 */ \
    {SignatureKind::Boot, exactPatternStore + 2376, 24, "Clock-1", RepairRoutine::None, 0, 0x00}, /* 117 */ \
    {SignatureKind::Boot, exactPatternStore + 2400, 24, "CMOS-3", RepairRoutine::None, 0, 0x00}, /* 118 */ \
    {SignatureKind::Boot, exactPatternStore + 2424, 24, "CMOS2-1", RepairRoutine::None, 0, 0x00}, /* 119 */ \
    {SignatureKind::Boot, exactPatternStore + 2448, 24, "Cmosboot-1", RepairRoutine::None, 0, 0x00}, /* 120 */ \
    {SignatureKind::Boot, exactPatternStore + 2472, 24, "CrazyBoot-1", RepairRoutine::None, 0, 0x00}, /* 121 */ \
    {SignatureKind::Boot, exactPatternStore + 2496, 24, "CriCri-1", RepairRoutine::None, 0, 0x00}, /* 122 */ \
    {SignatureKind::Boot, exactPatternStore + 2520, 24, "CriminalWW-2", RepairRoutine::None, 0, 0x00}, /* 123 */ \
    {SignatureKind::Boot, exactPatternStore + 2544, 24, "Crusade-3", RepairRoutine::None, 0, 0x00}, /* 124 */ \
    {SignatureKind::File, exactPatternStore + 2568, 16, "Icelandic I", RepairRoutine::DisinfectIcelandic1, 0, 0x00}, /* 125 */ \
    {SignatureKind::File, exactPatternStore + 2584, 14, "Icelandic II", RepairRoutine::DisinfectIcelandic2, 0, 0x00}, /* 126 */ \
    {SignatureKind::File, exactPatternStore + 2598, 15, "Icelandic III", RepairRoutine::DisinfectIcelandic3, 0, 0x00}, /* 127 */ \
    {SignatureKind::File, exactPatternStore + 2613, 16, "MIX1", RepairRoutine::DisinfectMix1, 0, 0x00}, /* 128 */ \
    {SignatureKind::File, exactPatternStore + 2629, 16, "MIX1-B", RepairRoutine::DisinfectMix1B, 0, 0x00}, /* 129 */ \
    {SignatureKind::File, exactPatternStore + 2645, 16, "Vienna 1", RepairRoutine::DisinfectVienna1, 0, 0x00}, /* 130 */ \
    {SignatureKind::File, exactPatternStore + 2661, 16, "Vienna 2-2", RepairRoutine::DisinfectVienna22, 0, 0x00}, /* 131 */ \
    {SignatureKind::File, exactPatternStore + 2677, 14, "Vienna 2-1", RepairRoutine::DisinfectVienna21, 0, 0x00}, /* 132 */ \
    {SignatureKind::File, exactPatternStore + 2691, 24, "Vienna 3", RepairRoutine::DisinfectVienna21, 0, 0x00}, /* 133 */ \
    {SignatureKind::File, exactPatternStore + 2715, 24, "GhostBalls", RepairRoutine::DisinfectGhostBalls, 0, 0x00}, /* 134 */ \
    {SignatureKind::File, exactPatternStore + 2739, 14, "Vienna 4", RepairRoutine::DisinfectVienna4, 0, 0x00}, /* 135 */ \
    {SignatureKind::File, exactPatternStore + 2753, 16, "Vienna 5", RepairRoutine::DisinfectVienna1, 0, 0x00}, /* 136 */ \
    {SignatureKind::File, exactPatternStore + 2769, 16, "Vienna 6", RepairRoutine::DisinfectVienna6, 0, 0x00}, /* 137 */ \
    {SignatureKind::File, exactPatternStore + 2785, 24, "DataCrime 1280", RepairRoutine::DisinfectDataCrime1280, 0, 0x01}, /* 138 */ \
    {SignatureKind::File, exactPatternStore + 2809, 16, "16850", RepairRoutine::None, 0, 0x00}, /* 139 */ \
    {SignatureKind::File, exactPatternStore + 2825, 12, "DataCrime 1168", RepairRoutine::DisinfectDataCrime1168, 0, 0x01}, /* 140 */ \
    {SignatureKind::File, exactPatternStore + 2837, 24, "CivilWar.Buttrfly", RepairRoutine::DisinfectButterfly, 0, 0x00}, /* 141 */ \
    {SignatureKind::File, exactPatternStore + 2861, 16, "Butterfly", RepairRoutine::DisinfectButterfly, 0, 0x00}, /* 142 */ \
    {SignatureKind::File, exactPatternStore + 2877, 16, "1701/1704 Cascade - Version B", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 143 */ \
    {SignatureKind::File, exactPatternStore + 2893, 14, "1701/Cascade  - Version A", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 144 */ \
    {SignatureKind::File, exactPatternStore + 2907, 24, "1704/Cascade  - Version A", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 145 */ \
    {SignatureKind::File, exactPatternStore + 2931, 16, "1704/Cascade - Format", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 146 */ \
    {SignatureKind::File, exactPatternStore + 2947, 24, "1701/1704 Cascade Related", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 147 */ \
    {SignatureKind::File, exactPatternStore + 2971, 16, "DataCrime II", RepairRoutine::DisinfectDataCrime2, 0, 0x01}, /* 148 */ \
    {SignatureKind::File, exactPatternStore + 2987, 16, "Datacrime-IIB", RepairRoutine::DisinfectDataCrime2, 0, 0x01}, /* 149 */ \
    {SignatureKind::File, exactPatternStore + 3003, 15, "FuManchu", RepairRoutine::DisinfectFuManchu, 0, 0x00}, /* 150 */ \
    {SignatureKind::File, exactPatternStore + 3018, 14, "Jerusalem-Family (1)", RepairRoutine::DisinfectJerusalem, 0, 0x01}, /* 151 */ \
    {SignatureKind::File, exactPatternStore + 3032, 24, "Jerusalem-Family (2)", RepairRoutine::DisinfectJerusalem, 0, 0x01}, /* 152 */ \
    {SignatureKind::File, exactPatternStore + 3056, 16, "Jerusalem - Puerto", RepairRoutine::DisinfectJerusalem, 0, 0x01}, /* 153 */ \
    {SignatureKind::File, exactPatternStore + 3072, 14, "Sunday", RepairRoutine::DisinfectSunday, 0, 0x00}, /* 154 */ \
    {SignatureKind::File, exactPatternStore + 3086, 14, "4096 (4K)", RepairRoutine::Disinfect4096, 0, 0x01}, /* 155 */ \
    {SignatureKind::File, exactPatternStore + 3100, 10, "WW2048(exe)", RepairRoutine::DisinfectWw2048, 0, 0x00, MatchRule::Never}, /* 156 */ \
    {SignatureKind::File, exactPatternStore + 3110, 10, "WW2048(com)", RepairRoutine::DisinfectWw2048, 0, 0x00, MatchRule::Never}, /* 157 */ \
    {SignatureKind::File, exactPatternStore + 3120, 24, "Keypress", RepairRoutine::DisinfectKeypress, 0, 0x00}, /* 158 */ \
    {SignatureKind::File, exactPatternStore + 3144, 24, "Keypress.1232.C", RepairRoutine::DisinfectKeypress, 0, 0x00}, /* 159 */ \
    {SignatureKind::File, exactPatternStore + 3168, 16, "Keypress.1266", RepairRoutine::DisinfectKeypress, 0, 0x00}, /* 160 */ \
    {SignatureKind::File, exactPatternStore + 3184, 10, "Greencat.ABCD", RepairRoutine::DisinfectGreencat, 0, 0x00, MatchRule::Never}, /* 161 */ \
    {SignatureKind::File, exactPatternStore + 3194, 16, "Quit-1992", RepairRoutine::RunDisinfectionString, 0, 0x02}, /* 162 */ \
    {SignatureKind::File, exactPatternStore + 3210, 16, "Carioca.A", RepairRoutine::RunDisinfectionString, 0, 0x06}, /* 163 */ \
    {SignatureKind::File, exactPatternStore + 3226, 15, "Grither", RepairRoutine::RunDisinfectionString, 0, 0x0A}, /* 164 */ \
    {SignatureKind::File, exactPatternStore + 3241, 16, "Npox.900", RepairRoutine::RunDisinfectionString, 0, 0x0C}, /* 165 */ \
    {SignatureKind::File, exactPatternStore + 3257, 14, "South African 1", RepairRoutine::RunDisinfectionString, 0, 0x10}, /* 166 */ \
    {SignatureKind::File, exactPatternStore + 3271, 16, "Typo", RepairRoutine::RunDisinfectionString, 0, 0x12}, /* 167 */ \
    {SignatureKind::File, exactPatternStore + 3287, 14, "Carioca.B", RepairRoutine::RunDisinfectionString, 0, 0x14}, /* 168 */ \
    {SignatureKind::File, exactPatternStore + 3301, 16, "Dark Avenger", RepairRoutine::None, 0, 0x01}, /* 169 */ \
    {SignatureKind::File, exactPatternStore + 3317, 16, "Maltese Amoeba(mem)", RepairRoutine::None, 0, 0x01}, /* 170 */ \
    {SignatureKind::File, exactPatternStore + 3333, 24, "EICAR-Test-File", RepairRoutine::None, 0, 0x00, MatchRule::TestFile}, /* 171 */ \
    {SignatureKind::File, exactPatternStore + 3357, 14, "Dark_Avenger-1", RepairRoutine::None, 0, 0x01}, /* 172 */ \
    {SignatureKind::File, exactPatternStore + 3371, 16, "Dark_Avenger-2", RepairRoutine::None, 0, 0x01}, /* 173 */ \
    {SignatureKind::File, exactPatternStore + 3387, 15, "DarkAvenger-2", RepairRoutine::None, 0, 0x01}, /* 174 */ \
    {SignatureKind::File, exactPatternStore + 3402, 22, "DarkAvenger-3", RepairRoutine::None, 0, 0x01}, /* 175 */ \
    {SignatureKind::File, exactPatternStore + 3424, 17, "DarkAvenger-4", RepairRoutine::None, 0, 0x01}, /* 176 */ \
    {SignatureKind::File, exactPatternStore + 3441, 24, "DarkAvenger-5", RepairRoutine::None, 0, 0x01}, /* 177 */ \
    {SignatureKind::File, exactPatternStore + 3465, 24, "DarkAvenger-6", RepairRoutine::None, 0, 0x01}, /* 178 */ \
    {SignatureKind::File, exactPatternStore + 3489, 15, "Eddie-1", RepairRoutine::None, 0, 0x01}, /* 179 */ \
    {SignatureKind::File, exactPatternStore + 3504, 16, "Eddie-2", RepairRoutine::None, 0, 0x01}, /* 180 */ \
    {SignatureKind::File, exactPatternStore + 3520, 23, "Eddie-3", RepairRoutine::None, 0, 0x01}, /* 181 */ \
    {SignatureKind::File, exactPatternStore + 3543, 14, "Eddie-4", RepairRoutine::None, 0, 0x01}, /* 182 */ \
    {SignatureKind::File, exactPatternStore + 3557, 24, "FRODO-1", RepairRoutine::None, 0, 0x01}, /* 183 */ \
    {SignatureKind::File, exactPatternStore + 3581, 14, "Amoeba-1", RepairRoutine::None, 0, 0x01}, /* 184 */ \
    {SignatureKind::File, exactPatternStore + 3595, 15, "Amoeba-2", RepairRoutine::None, 0, 0x01}, /* 185 */ \
    {SignatureKind::File, exactPatternStore + 3610, 14, "Amoeba-3", RepairRoutine::None, 0, 0x01}, /* 186 */ \
    {SignatureKind::File, exactPatternStore + 3624, 24, "Maltese_Amoeba-1", RepairRoutine::None, 0, 0x01}, /* 187 */ \
    {SignatureKind::File, exactPatternStore + 3648, 16, "Tremor-1", RepairRoutine::None, 0, 0x01}, /* 188 */ \
    {SignatureKind::File, exactPatternStore + 3664, 22, "Tremor-2", RepairRoutine::None, 0, 0x01}, /* 189 */ \
    {SignatureKind::File, exactPatternStore + 3686, 25, "Tremor-3", RepairRoutine::None, 0, 0x01}, /* 190 */ \
    {SignatureKind::File, exactPatternStore + 3711, 24, "Tequila-3", RepairRoutine::None, 0, 0x01}, /* 191 */ \
    {SignatureKind::File, exactPatternStore + 3735, 26, "Tequila-4", RepairRoutine::None, 0, 0x01}, /* 192 */ \
    {SignatureKind::File, exactPatternStore + 3761, 24, "Tequila-6", RepairRoutine::None, 0, 0x01}, /* 193 */ \
    {SignatureKind::File, exactPatternStore + 3785, 24, "Tequila-7", RepairRoutine::None, 0, 0x01}, /* 194 */ \
    {SignatureKind::File, exactPatternStore + 3809, 16, "Tequila-8", RepairRoutine::None, 0, 0x01}, /* 195 */ \
    {SignatureKind::File, exactPatternStore + 3825, 13, "Datacrime-5", RepairRoutine::None, 0, 0x01}, /* 196 */ \
    {SignatureKind::File, exactPatternStore + 3838, 15, "Datacrime-6", RepairRoutine::None, 0, 0x01}, /* 197 */ \
    {SignatureKind::File, exactPatternStore + 3853, 16, "DIR-1", RepairRoutine::None, 0, 0x01}, /* 198 */ \
    {SignatureKind::File, exactPatternStore + 3869, 24, "Dir-1", RepairRoutine::None, 0, 0x01}, /* 199 */ \
    {SignatureKind::File, exactPatternStore + 3893, 15, "Dir-2", RepairRoutine::None, 0, 0x01}, /* 200 */ \
    {SignatureKind::File, exactPatternStore + 3908, 24, "Dir-3", RepairRoutine::None, 0, 0x01}, /* 201 */ \
    {SignatureKind::File, exactPatternStore + 3932, 16, "Dir-4", RepairRoutine::None, 0, 0x01}, /* 202 */ \
    {SignatureKind::File, exactPatternStore + 3948, 16, "Dir-5", RepairRoutine::None, 0, 0x01}, /* 203 */ \
    {SignatureKind::File, exactPatternStore + 3964, 16, "Dir-6", RepairRoutine::None, 0, 0x01}, /* 204 */ \
    {SignatureKind::File, exactPatternStore + 3980, 24, "Dir-7", RepairRoutine::None, 0, 0x01}, /* 205 */ \
    {SignatureKind::File, exactPatternStore + 4004, 22, "Dir-8", RepairRoutine::None, 0, 0x01}, /* 206 */ \
    {SignatureKind::File, exactPatternStore + 4026, 24, "DIRII-1", RepairRoutine::None, 0, 0x01}, /* 207 */ \
    {SignatureKind::File, exactPatternStore + 4050, 24, "DIRII-2", RepairRoutine::None, 0, 0x01}, /* 208 */ \
    {SignatureKind::File, exactPatternStore + 4074, 24, "DIRII-3", RepairRoutine::None, 0, 0x01}, /* 209 */ \
    {SignatureKind::File, exactPatternStore + 4098, 14, "DirII-1", RepairRoutine::None, 0, 0x01}, /* 210 */ \
    {SignatureKind::File, exactPatternStore + 4112, 24, "DirII-2", RepairRoutine::None, 0, 0x01}, /* 211 */ \
    {SignatureKind::File, exactPatternStore + 4136, 24, "DirII-3", RepairRoutine::None, 0, 0x01}, /* 212 */ \
    {SignatureKind::File, exactPatternStore + 4160, 24, "DirII-4", RepairRoutine::None, 0, 0x01}, /* 213 */ \
    {SignatureKind::File, exactPatternStore + 4184, 16, "Murphy_3A-1", RepairRoutine::None, 0, 0x01}, /* 214 */ \
    {SignatureKind::File, exactPatternStore + 4200, 23, "Yankee-1", RepairRoutine::None, 0, 0x01}, /* 215 */ \
    {SignatureKind::File, exactPatternStore + 4223, 23, "Yankee-2", RepairRoutine::None, 0, 0x01}, /* 216 */ \
    {SignatureKind::File, exactPatternStore + 4246, 24, "Yankee-3", RepairRoutine::None, 0, 0x01}, /* 217 */ \
    {SignatureKind::File, exactPatternStore + 4270, 13, "Yankee-4", RepairRoutine::None, 0, 0x01}, /* 218 */ \
    {SignatureKind::File, exactPatternStore + 4283, 14, "Yankee-5", RepairRoutine::None, 0, 0x01}, /* 219 */ \
    {SignatureKind::File, exactPatternStore + 4297, 15, "Yankee-6", RepairRoutine::None, 0, 0x01}, /* 220 */ \
    {SignatureKind::File, exactPatternStore + 4312, 21, "Yankee-7", RepairRoutine::None, 0, 0x01}, /* 221 */ \
    {SignatureKind::File, exactPatternStore + 4333, 24, "Yankee-8", RepairRoutine::None, 0, 0x01}, /* 222 */ \
    {SignatureKind::File, exactPatternStore + 4357, 24, "Yankee-9", RepairRoutine::None, 0, 0x01}, /* 223 */ \
    {SignatureKind::File, exactPatternStore + 4381, 24, "Yankee-10", RepairRoutine::None, 0, 0x01}, /* 224 */ \
    {SignatureKind::File, exactPatternStore + 4405, 13, "Yankee-11", RepairRoutine::None, 0, 0x01}, /* 225 */ \
    {SignatureKind::File, exactPatternStore + 4418, 21, "Yankee-12", RepairRoutine::None, 0, 0x01}, /* 226 */ \
    {SignatureKind::File, exactPatternStore + 4439, 21, "Yankee-13", RepairRoutine::None, 0, 0x01}, /* 227 */ \
    {SignatureKind::File, exactPatternStore + 4460, 16, "Yankee-14", RepairRoutine::None, 0, 0x01}, /* 228 */ \
    {SignatureKind::File, exactPatternStore + 4476, 16, "Yankee-15", RepairRoutine::None, 0, 0x01}, /* 229 */ \
    {SignatureKind::File, exactPatternStore + 4492, 15, "Yankee-16", RepairRoutine::None, 0, 0x01}, /* 230 */ \
    {SignatureKind::File, exactPatternStore + 4507, 23, "Yankee-17", RepairRoutine::None, 0, 0x01}, /* 231 */ \
    {SignatureKind::File, exactPatternStore + 4530, 24, "Yankee-18", RepairRoutine::None, 0, 0x01}, /* 232 */ \
    {SignatureKind::File, exactPatternStore + 4554, 23, "Yankee-19", RepairRoutine::None, 0, 0x01}, /* 233 */ \
    {SignatureKind::File, exactPatternStore + 4577, 22, "Yankee-20", RepairRoutine::None, 0, 0x01}, /* 234 */ \
    {SignatureKind::File, exactPatternStore + 4599, 24, "Jerusalem-4", RepairRoutine::None, 0, 0x01}, /* 235 */ \
    {SignatureKind::File, exactPatternStore + 4623, 16, "Jerusalem-5", RepairRoutine::None, 0, 0x01}, /* 236 */ \
    {SignatureKind::File, exactPatternStore + 4639, 23, "Jerusalem-6", RepairRoutine::None, 0, 0x01}, /* 237 */ \
    {SignatureKind::File, exactPatternStore + 4662, 21, "Jerusalem-7", RepairRoutine::None, 0, 0x01}, /* 238 */ \
    {SignatureKind::File, exactPatternStore + 4683, 21, "Jerusalem-8", RepairRoutine::None, 0, 0x01}, /* 239 */ \
    {SignatureKind::File, exactPatternStore + 4704, 24, "Jerusalem-9", RepairRoutine::None, 0, 0x01}, /* 240 */ \
    {SignatureKind::File, exactPatternStore + 4728, 24, "Jerusalem-11", RepairRoutine::None, 0, 0x01}, /* 241 */ \
    {SignatureKind::File, exactPatternStore + 4752, 24, "Jerusalem-12", RepairRoutine::None, 0, 0x01}, /* 242 */ \
    {SignatureKind::File, exactPatternStore + 4776, 15, "Jerusalem-13", RepairRoutine::None, 0, 0x01}, /* 243 */ \
    {SignatureKind::File, exactPatternStore + 4791, 14, "Jerusalem-14", RepairRoutine::None, 0, 0x01}, /* 244 */ \
    {SignatureKind::File, exactPatternStore + 4805, 17, "Jerusalem-15", RepairRoutine::None, 0, 0x01}, /* 245 */ \
    {SignatureKind::File, exactPatternStore + 4822, 24, "Jerusalem-16", RepairRoutine::None, 0, 0x01}, /* 246 */ \
    {SignatureKind::File, exactPatternStore + 4846, 24, "Jerusalem-17", RepairRoutine::None, 0, 0x01}, /* 247 */ \
    {SignatureKind::File, exactPatternStore + 4870, 24, "Jerusalem-18", RepairRoutine::None, 0, 0x01}, /* 248 */ \
    {SignatureKind::File, exactPatternStore + 4894, 21, "Jerusalem-19", RepairRoutine::None, 0, 0x01}, /* 249 */ \
    {SignatureKind::File, exactPatternStore + 4915, 24, "Jerusalem-20", RepairRoutine::None, 0, 0x01}, /* 250 */ \
    {SignatureKind::File, exactPatternStore + 4939, 23, "Jerusalem-21", RepairRoutine::None, 0, 0x01}, /* 251 */ \
    {SignatureKind::File, exactPatternStore + 4962, 16, "Jerusalem-22", RepairRoutine::None, 0, 0x01}, /* 252 */ \
    {SignatureKind::File, exactPatternStore + 4978, 21, "Jerusalem-23", RepairRoutine::None, 0, 0x01}, /* 253 */ \
    {SignatureKind::File, exactPatternStore + 4999, 22, "Jerusalem-24", RepairRoutine::None, 0, 0x01}, /* 254 */ \
    {SignatureKind::File, exactPatternStore + 5021, 16, "Jerusalem-25", RepairRoutine::None, 0, 0x01}, /* 255 */ \
    {SignatureKind::File, exactPatternStore + 5037, 21, "Jerusalem-26", RepairRoutine::None, 0, 0x01}, /* 256 */ \
    {SignatureKind::File, exactPatternStore + 5058, 20, "Jerusalem-27", RepairRoutine::None, 0, 0x01}, /* 257 */ \
    {SignatureKind::File, exactPatternStore + 5078, 20, "Jerusalem-28", RepairRoutine::None, 0, 0x01}, /* 258 */ \
    {SignatureKind::File, exactPatternStore + 5098, 20, "Jerusalem-29", RepairRoutine::None, 0, 0x01}, /* 259 */ \
    {SignatureKind::File, exactPatternStore + 5118, 20, "Jerusalem-30", RepairRoutine::None, 0, 0x01}, /* 260 */ \
    {SignatureKind::File, exactPatternStore + 5138, 24, "Jerusalem-31", RepairRoutine::None, 0, 0x01}, /* 261 */ \
    {SignatureKind::File, exactPatternStore + 5162, 24, "Jerusalem-32", RepairRoutine::None, 0, 0x01}, /* 262 */ \
    {SignatureKind::File, exactPatternStore + 5186, 24, "Jerusalem-33", RepairRoutine::None, 0, 0x01}, /* 263 */ \
    {SignatureKind::File, exactPatternStore + 5210, 22, "Jerusalem-34", RepairRoutine::None, 0, 0x01}, /* 264 */ \
    {SignatureKind::File, exactPatternStore + 5232, 15, "Jerusalem-35", RepairRoutine::None, 0, 0x01}, /* 265 */ \
    {SignatureKind::File, exactPatternStore + 5247, 15, "Jerusalem-36", RepairRoutine::None, 0, 0x01}, /* 266 */ \
    {SignatureKind::File, exactPatternStore + 5262, 24, "Jerusalem-37", RepairRoutine::None, 0, 0x01}, /* 267 */ \
    {SignatureKind::File, exactPatternStore + 5286, 21, "Jerusalem-38", RepairRoutine::None, 0, 0x01}, /* 268 */ \
    {SignatureKind::File, exactPatternStore + 5307, 24, "0067_-1", RepairRoutine::None, 0, 0x00}, /* 269 */ \
    {SignatureKind::File, exactPatternStore + 5331, 24, "1000Years-1", RepairRoutine::None, 0, 0x00}, /* 270 */ \
    {SignatureKind::File, exactPatternStore + 5355, 16, "1024-1", RepairRoutine::None, 0, 0x00}, /* 271 */ \
    {SignatureKind::File, exactPatternStore + 5371, 24, "12Monkeys-1", RepairRoutine::None, 0, 0x00}, /* 272 */ \
    {SignatureKind::File, exactPatternStore + 5395, 16, "1963-1", RepairRoutine::None, 0, 0x00}, /* 273 */ \
    {SignatureKind::File, exactPatternStore + 5411, 24, "1a-1", RepairRoutine::None, 0, 0x00}, /* 274 */ \
    {SignatureKind::File, exactPatternStore + 5435, 24, "1stVir-1", RepairRoutine::None, 0, 0x00}, /* 275 */ \
    {SignatureKind::File, exactPatternStore + 5459, 23, "3APA3A-1", RepairRoutine::None, 0, 0x00}, /* 276 */ \
    {SignatureKind::File, exactPatternStore + 5482, 24, "3Devils-2", RepairRoutine::None, 0, 0x00}, /* 277 */ \
    {SignatureKind::File, exactPatternStore + 5506, 24, "40Hex-1", RepairRoutine::None, 0, 0x00}, /* 278 */ \
    {SignatureKind::File, exactPatternStore + 5530, 24, "4224-1", RepairRoutine::None, 0, 0x00}, /* 279 */ \
    {SignatureKind::File, exactPatternStore + 5554, 24, "4on-1", RepairRoutine::None, 0, 0x00}, /* 280 */ \
    {SignatureKind::File, exactPatternStore + 5578, 23, "4Seasons-1", RepairRoutine::None, 0, 0x00}, /* 281 */ \
    {SignatureKind::File, exactPatternStore + 5601, 21, "5-1", RepairRoutine::None, 0, 0x00}, /* 282 */ \
    {SignatureKind::File, exactPatternStore + 5622, 24, "625-1", RepairRoutine::None, 0, 0x00}, /* 283 */ \
    {SignatureKind::File, exactPatternStore + 5646, 14, "696-1", RepairRoutine::None, 0, 0x00}, /* 284 */ \
    {SignatureKind::File, exactPatternStore + 5660, 24, "7Solution-1", RepairRoutine::None, 0, 0x00}, /* 285 */ \
    {SignatureKind::File, exactPatternStore + 5684, 15, "7thSon-1", RepairRoutine::None, 0, 0x00}, /* 286 */ \
    {SignatureKind::File, exactPatternStore + 5699, 18, "8-1", RepairRoutine::None, 0, 0x00}, /* 287 */ \
    {SignatureKind::File, exactPatternStore + 5717, 24, "92-1", RepairRoutine::None, 0, 0x00}, /* 288 */ \
    {SignatureKind::File, exactPatternStore + 5741, 24, "_0017_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 289 */ \
    {SignatureKind::File, exactPatternStore + 5765, 24, "_0017_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 290 */ \
    {SignatureKind::File, exactPatternStore + 5789, 24, "_0017_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 291 */ \
    {SignatureKind::File, exactPatternStore + 5813, 24, "_0017_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 292 */ \
    {SignatureKind::File, exactPatternStore + 5837, 24, "_0017_0001_004-1", RepairRoutine::None, 0, 0x00}, /* 293 */ \
    {SignatureKind::File, exactPatternStore + 5861, 24, "_0023_0004_004-1", RepairRoutine::None, 0, 0x00}, /* 294 */ \
    {SignatureKind::File, exactPatternStore + 5885, 24, "_0023_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 295 */ \
    {SignatureKind::File, exactPatternStore + 5909, 24, "_0023_0005_001-1", RepairRoutine::None, 0, 0x00}, /* 296 */ \
    {SignatureKind::File, exactPatternStore + 5933, 24, "_0023_0005_002-1", RepairRoutine::None, 0, 0x00}, /* 297 */ \
    {SignatureKind::File, exactPatternStore + 5957, 24, "_0024_25199_001-1", RepairRoutine::None, 0, 0x00}, /* 298 */ \
    {SignatureKind::File, exactPatternStore + 5981, 24, "_0025_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 299 */ \
    {SignatureKind::File, exactPatternStore + 6005, 24, "_0025_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 300 */ \
    {SignatureKind::File, exactPatternStore + 6029, 24, "_0026_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 301 */ \
    {SignatureKind::File, exactPatternStore + 6053, 24, "_0030_0001_006-1", RepairRoutine::None, 0, 0x00}, /* 302 */ \
    {SignatureKind::File, exactPatternStore + 6077, 24, "_0034_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 303 */ \
    {SignatureKind::File, exactPatternStore + 6101, 24, "_0034_0001_004-1", RepairRoutine::None, 0, 0x00}, /* 304 */ \
    {SignatureKind::File, exactPatternStore + 6125, 24, "_0037_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 305 */ \
    {SignatureKind::File, exactPatternStore + 6149, 24, "_0037_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 306 */ \
    {SignatureKind::File, exactPatternStore + 6173, 24, "_0037_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 307 */ \
    {SignatureKind::File, exactPatternStore + 6197, 24, "_0046_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 308 */ \
    {SignatureKind::File, exactPatternStore + 6221, 24, "_0048_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 309 */ \
    {SignatureKind::File, exactPatternStore + 6245, 24, "_0048_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 310 */ \
    {SignatureKind::File, exactPatternStore + 6269, 24, "_0050_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 311 */ \
    {SignatureKind::File, exactPatternStore + 6293, 24, "_0053_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 312 */ \
    {SignatureKind::File, exactPatternStore + 6317, 24, "_0053_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 313 */ \
    {SignatureKind::File, exactPatternStore + 6341, 24, "_0053_0040_000-1", RepairRoutine::None, 0, 0x00}, /* 314 */ \
    {SignatureKind::File, exactPatternStore + 6365, 24, "_0059_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 315 */ \
    {SignatureKind::File, exactPatternStore + 6389, 24, "_0059_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 316 */ \
    {SignatureKind::File, exactPatternStore + 6413, 24, "_0064_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 317 */ \
    {SignatureKind::File, exactPatternStore + 6437, 24, "_0064_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 318 */ \
    {SignatureKind::File, exactPatternStore + 6461, 24, "_0064_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 319 */ \
    {SignatureKind::File, exactPatternStore + 6485, 24, "_0070_0012_000-1", RepairRoutine::None, 0, 0x00}, /* 320 */ \
    {SignatureKind::File, exactPatternStore + 6509, 24, "_0071_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 321 */ \
    {SignatureKind::File, exactPatternStore + 6533, 24, "_0071_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 322 */ \
    {SignatureKind::File, exactPatternStore + 6557, 24, "_0071_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 323 */ \
    {SignatureKind::File, exactPatternStore + 6581, 24, "_0078_0003_001-1", RepairRoutine::None, 0, 0x00}, /* 324 */ \
    {SignatureKind::File, exactPatternStore + 6605, 24, "_0078_0003_003-1", RepairRoutine::None, 0, 0x00}, /* 325 */ \
    {SignatureKind::File, exactPatternStore + 6629, 24, "_0084_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 326 */ \
    {SignatureKind::File, exactPatternStore + 6653, 24, "_0104_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 327 */ \
    {SignatureKind::File, exactPatternStore + 6677, 24, "_0104_0003_001-1", RepairRoutine::None, 0, 0x00}, /* 328 */ \
    {SignatureKind::File, exactPatternStore + 6701, 24, "_0104_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 329 */ \
    {SignatureKind::File, exactPatternStore + 6725, 24, "_0105_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 330 */ \
    {SignatureKind::File, exactPatternStore + 6749, 24, "_0105_0010_001-1", RepairRoutine::None, 0, 0x00}, /* 331 */ \
    {SignatureKind::File, exactPatternStore + 6773, 24, "_0110_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 332 */ \
    {SignatureKind::File, exactPatternStore + 6797, 24, "_0112_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 333 */ \
    {SignatureKind::File, exactPatternStore + 6821, 24, "_0112_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 334 */ \
    {SignatureKind::File, exactPatternStore + 6845, 24, "_0112_0004_002-1", RepairRoutine::None, 0, 0x00}, /* 335 */ \
    {SignatureKind::File, exactPatternStore + 6869, 24, "_0114_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 336 */ \
    {SignatureKind::File, exactPatternStore + 6893, 24, "_0114_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 337 */ \
    {SignatureKind::File, exactPatternStore + 6917, 24, "_0114_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 338 */ \
    {SignatureKind::File, exactPatternStore + 6941, 24, "_0116_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 339 */ \
    {SignatureKind::File, exactPatternStore + 6965, 24, "_0117_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 340 */ \
    {SignatureKind::File, exactPatternStore + 6989, 24, "_0117_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 341 */ \
    {SignatureKind::File, exactPatternStore + 7013, 24, "_0117_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 342 */ \
    {SignatureKind::File, exactPatternStore + 7037, 24, "_0155_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 343 */ \
    {SignatureKind::File, exactPatternStore + 7061, 24, "_0157_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 344 */ \
    {SignatureKind::File, exactPatternStore + 7085, 24, "_0161_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 345 */ \
    {SignatureKind::File, exactPatternStore + 7109, 24, "_0169_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 346 */ \
    {SignatureKind::File, exactPatternStore + 7133, 24, "_0175_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 347 */ \
    {SignatureKind::File, exactPatternStore + 7157, 24, "_0186_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 348 */ \
    {SignatureKind::File, exactPatternStore + 7181, 24, "_0186_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 349 */ \
    {SignatureKind::File, exactPatternStore + 7205, 24, "_0198_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 350 */ \
    {SignatureKind::File, exactPatternStore + 7229, 24, "_0198_0003_002-1", RepairRoutine::None, 0, 0x00}, /* 351 */ \
    {SignatureKind::File, exactPatternStore + 7253, 24, "_0208_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 352 */ \
    {SignatureKind::File, exactPatternStore + 7277, 24, "_0208_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 353 */ \
    {SignatureKind::File, exactPatternStore + 7301, 24, "_0214_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 354 */ \
    {SignatureKind::File, exactPatternStore + 7325, 24, "_0224_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 355 */ \
    {SignatureKind::File, exactPatternStore + 7349, 24, "_0224_0008_001-1", RepairRoutine::None, 0, 0x00}, /* 356 */ \
    {SignatureKind::File, exactPatternStore + 7373, 24, "_0230_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 357 */ \
    {SignatureKind::File, exactPatternStore + 7397, 24, "_0230_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 358 */ \
    {SignatureKind::File, exactPatternStore + 7421, 24, "_0235_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 359 */ \
    {SignatureKind::File, exactPatternStore + 7445, 24, "_0237_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 360 */ \
    {SignatureKind::File, exactPatternStore + 7469, 24, "_0242_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 361 */ \
    {SignatureKind::File, exactPatternStore + 7493, 24, "_0244_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 362 */ \
    {SignatureKind::File, exactPatternStore + 7517, 24, "_0245_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 363 */ \
    {SignatureKind::File, exactPatternStore + 7541, 24, "_0246_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 364 */ \
    {SignatureKind::File, exactPatternStore + 7565, 24, "_0251_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 365 */ \
    {SignatureKind::File, exactPatternStore + 7589, 24, "_0256_0004_002-1", RepairRoutine::None, 0, 0x00}, /* 366 */ \
    {SignatureKind::File, exactPatternStore + 7613, 24, "_0256_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 367 */ \
    {SignatureKind::File, exactPatternStore + 7637, 24, "_0256_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 368 */ \
    {SignatureKind::File, exactPatternStore + 7661, 24, "_0259_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 369 */ \
    {SignatureKind::File, exactPatternStore + 7685, 24, "_0259_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 370 */ \
    {SignatureKind::File, exactPatternStore + 7709, 24, "_0259_0005_001-1", RepairRoutine::None, 0, 0x00}, /* 371 */ \
    {SignatureKind::File, exactPatternStore + 7733, 24, "_0259_0005_002-1", RepairRoutine::None, 0, 0x00}, /* 372 */ \
    {SignatureKind::File, exactPatternStore + 7757, 24, "_0271_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 373 */ \
    {SignatureKind::File, exactPatternStore + 7781, 24, "_0271_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 374 */ \
    {SignatureKind::File, exactPatternStore + 7805, 24, "_0272_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 375 */ \
    {SignatureKind::File, exactPatternStore + 7829, 24, "_0273_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 376 */ \
    {SignatureKind::File, exactPatternStore + 7853, 24, "_0273_0007_000-1", RepairRoutine::None, 0, 0x00}, /* 377 */ \
    {SignatureKind::File, exactPatternStore + 7877, 24, "_0274_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 378 */ \
    {SignatureKind::File, exactPatternStore + 7901, 24, "_0276_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 379 */ \
    {SignatureKind::File, exactPatternStore + 7925, 24, "_0279_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 380 */ \
    {SignatureKind::File, exactPatternStore + 7949, 24, "_0292_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 381 */ \
    {SignatureKind::File, exactPatternStore + 7973, 24, "_0292_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 382 */ \
    {SignatureKind::File, exactPatternStore + 7997, 24, "_0292_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 383 */ \
    {SignatureKind::File, exactPatternStore + 8021, 24, "_0313_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 384 */ \
    {SignatureKind::File, exactPatternStore + 8045, 24, "_0313_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 385 */ \
    {SignatureKind::File, exactPatternStore + 8069, 24, "_0316_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 386 */ \
    {SignatureKind::File, exactPatternStore + 8093, 24, "_0320_25199_000-1", RepairRoutine::None, 0, 0x00}, /* 387 */ \
    {SignatureKind::File, exactPatternStore + 8117, 24, "_0320_25199_001-1", RepairRoutine::None, 0, 0x00}, /* 388 */ \
    {SignatureKind::File, exactPatternStore + 8141, 24, "_0335_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 389 */ \
    {SignatureKind::File, exactPatternStore + 8165, 24, "_0356_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 390 */ \
    {SignatureKind::File, exactPatternStore + 8189, 24, "_0361_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 391 */ \
    {SignatureKind::File, exactPatternStore + 8213, 24, "_0361_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 392 */ \
    {SignatureKind::File, exactPatternStore + 8237, 24, "_0366_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 393 */ \
    {SignatureKind::File, exactPatternStore + 8261, 24, "_0366_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 394 */ \
    {SignatureKind::File, exactPatternStore + 8285, 24, "_0366_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 395 */ \
    {SignatureKind::File, exactPatternStore + 8309, 24, "_0366_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 396 */ \
    {SignatureKind::File, exactPatternStore + 8333, 24, "_0371_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 397 */ \
    {SignatureKind::File, exactPatternStore + 8357, 24, "_0371_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 398 */ \
    {SignatureKind::File, exactPatternStore + 8381, 24, "_0380_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 399 */ \
    {SignatureKind::File, exactPatternStore + 8405, 24, "_0382_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 400 */ \
    {SignatureKind::File, exactPatternStore + 8429, 24, "_0385_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 401 */ \
    {SignatureKind::File, exactPatternStore + 8453, 24, "_0385_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 402 */ \
    {SignatureKind::File, exactPatternStore + 8477, 24, "_0385_0005_002-1", RepairRoutine::None, 0, 0x00}, /* 403 */ \
    {SignatureKind::File, exactPatternStore + 8501, 24, "_0385_0005_003-1", RepairRoutine::None, 0, 0x00}, /* 404 */ \
    {SignatureKind::File, exactPatternStore + 8525, 24, "_0390_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 405 */ \
    {SignatureKind::File, exactPatternStore + 8549, 24, "_0406_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 406 */ \
    {SignatureKind::File, exactPatternStore + 8573, 24, "_0407_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 407 */ \
    {SignatureKind::File, exactPatternStore + 8597, 24, "_0407_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 408 */ \
    {SignatureKind::File, exactPatternStore + 8621, 24, "_0410_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 409 */ \
    {SignatureKind::File, exactPatternStore + 8645, 24, "_0410_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 410 */ \
    {SignatureKind::File, exactPatternStore + 8669, 24, "_0412_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 411 */ \
    {SignatureKind::File, exactPatternStore + 8693, 24, "_0412_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 412 */ \
    {SignatureKind::File, exactPatternStore + 8717, 24, "_0461_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 413 */ \
    {SignatureKind::File, exactPatternStore + 8741, 24, "_0485_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 414 */ \
    {SignatureKind::File, exactPatternStore + 8765, 24, "_0487_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 415 */ \
    {SignatureKind::File, exactPatternStore + 8789, 24, "_0500_0001_004-1", RepairRoutine::None, 0, 0x00}, /* 416 */ \
    {SignatureKind::File, exactPatternStore + 8813, 24, "_0502_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 417 */ \
    {SignatureKind::File, exactPatternStore + 8837, 24, "_0511_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 418 */ \
    {SignatureKind::File, exactPatternStore + 8861, 24, "_0519_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 419 */ \
    {SignatureKind::File, exactPatternStore + 8885, 24, "_0519_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 420 */ \
    {SignatureKind::File, exactPatternStore + 8909, 24, "_0519_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 421 */ \
    {SignatureKind::File, exactPatternStore + 8933, 24, "_0523_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 422 */ \
    {SignatureKind::File, exactPatternStore + 8957, 24, "_0523_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 423 */ \
    {SignatureKind::File, exactPatternStore + 8981, 24, "_0539_0007_000-1", RepairRoutine::None, 0, 0x00}, /* 424 */ \
    {SignatureKind::File, exactPatternStore + 9005, 24, "_0539_0007_001-1", RepairRoutine::None, 0, 0x00}, /* 425 */ \
    {SignatureKind::File, exactPatternStore + 9029, 24, "_0557_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 426 */ \
    {SignatureKind::File, exactPatternStore + 9053, 24, "_0557_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 427 */ \
    {SignatureKind::File, exactPatternStore + 9077, 24, "_0557_0004_002-1", RepairRoutine::None, 0, 0x00}, /* 428 */ \
    {SignatureKind::File, exactPatternStore + 9101, 24, "_0561_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 429 */ \
    {SignatureKind::File, exactPatternStore + 9125, 24, "_0561_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 430 */ \
    {SignatureKind::File, exactPatternStore + 9149, 24, "_0580_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 431 */ \
    {SignatureKind::File, exactPatternStore + 9173, 24, "_0582_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 432 */ \
    {SignatureKind::File, exactPatternStore + 9197, 24, "_0583_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 433 */ \
    {SignatureKind::File, exactPatternStore + 9221, 24, "_0583_0008_001-1", RepairRoutine::None, 0, 0x00}, /* 434 */ \
    {SignatureKind::File, exactPatternStore + 9245, 24, "_0585_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 435 */ \
    {SignatureKind::File, exactPatternStore + 9269, 24, "_0601_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 436 */ \
    {SignatureKind::File, exactPatternStore + 9293, 24, "_0616_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 437 */ \
    {SignatureKind::File, exactPatternStore + 9317, 24, "_0616_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 438 */ \
    {SignatureKind::File, exactPatternStore + 9341, 24, "_0631_0012_000-1", RepairRoutine::None, 0, 0x00}, /* 439 */ \
    {SignatureKind::File, exactPatternStore + 9365, 24, "_0638_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 440 */ \
    {SignatureKind::File, exactPatternStore + 9389, 24, "_0654_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 441 */ \
    {SignatureKind::File, exactPatternStore + 9413, 24, "_0654_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 442 */ \
    {SignatureKind::File, exactPatternStore + 9437, 24, "_0655_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 443 */ \
    {SignatureKind::File, exactPatternStore + 9461, 24, "_0655_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 444 */ \
    {SignatureKind::File, exactPatternStore + 9485, 24, "_0655_0744_001-1", RepairRoutine::None, 0, 0x00}, /* 445 */ \
    {SignatureKind::File, exactPatternStore + 9509, 24, "_0657_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 446 */ \
    {SignatureKind::File, exactPatternStore + 9533, 24, "_0683_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 447 */ \
    {SignatureKind::File, exactPatternStore + 9557, 24, "_0691_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 448 */ \
    {SignatureKind::File, exactPatternStore + 9581, 24, "_0691_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 449 */ \
    {SignatureKind::File, exactPatternStore + 9605, 24, "_0739_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 450 */ \
    {SignatureKind::File, exactPatternStore + 9629, 24, "_0773_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 451 */ \
    {SignatureKind::File, exactPatternStore + 9653, 24, "_0779_0020_000-1", RepairRoutine::None, 0, 0x00}, /* 452 */ \
    {SignatureKind::File, exactPatternStore + 9677, 16, "Happy MondayA", RepairRoutine::None, 0, 0x00}, /* 453 */ \
    {SignatureKind::File, exactPatternStore + 9693, 24, "_0807_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 454 */ \
    {SignatureKind::File, exactPatternStore + 9717, 24, "_0807_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 455 */ \
    {SignatureKind::File, exactPatternStore + 9741, 24, "_0807_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 456 */ \
    {SignatureKind::File, exactPatternStore + 9765, 24, "_0836_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 457 */ \
    {SignatureKind::File, exactPatternStore + 9789, 24, "_0837_0003_002-1", RepairRoutine::None, 0, 0x00}, /* 458 */ \
    {SignatureKind::File, exactPatternStore + 9813, 24, "_0837_0003_003-1", RepairRoutine::None, 0, 0x00}, /* 459 */ \
    {SignatureKind::File, exactPatternStore + 9837, 24, "_0837_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 460 */ \
    {SignatureKind::File, exactPatternStore + 9861, 24, "_0837_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 461 */ \
    {SignatureKind::File, exactPatternStore + 9885, 24, "_0841_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 462 */ \
    {SignatureKind::File, exactPatternStore + 9909, 24, "_1053_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 463 */ \
    {SignatureKind::File, exactPatternStore + 9933, 24, "_1053_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 464 */ \
    {SignatureKind::File, exactPatternStore + 9957, 24, "_1055_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 465 */ \
    {SignatureKind::File, exactPatternStore + 9981, 24, "_1290_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 466 */ \
    {SignatureKind::File, exactPatternStore + 10005, 24, "_1290_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 467 */ \
    {SignatureKind::File, exactPatternStore + 10029, 24, "_1304_0011_000-1", RepairRoutine::None, 0, 0x00}, /* 468 */ \
    {SignatureKind::File, exactPatternStore + 10053, 24, "_1368_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 469 */ \
    {SignatureKind::File, exactPatternStore + 10077, 24, "_1368_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 470 */ \
    {SignatureKind::File, exactPatternStore + 10101, 24, "_1373_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 471 */ \
    {SignatureKind::File, exactPatternStore + 10125, 24, "_1376_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 472 */ \
    {SignatureKind::File, exactPatternStore + 10149, 24, "_1478_0001_005-1", RepairRoutine::None, 0, 0x00}, /* 473 */ \
    {SignatureKind::File, exactPatternStore + 10173, 24, "_1487_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 474 */ \
    {SignatureKind::File, exactPatternStore + 10197, 24, "_1487_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 475 */ \
    {SignatureKind::File, exactPatternStore + 10221, 24, "_1495_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 476 */ \
    {SignatureKind::File, exactPatternStore + 10245, 24, "_1495_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 477 */ \
    {SignatureKind::File, exactPatternStore + 10269, 24, "_1497_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 478 */ \
    {SignatureKind::File, exactPatternStore + 10293, 24, "_1585_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 479 */ \
    {SignatureKind::File, exactPatternStore + 10317, 24, "_1590_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 480 */ \
    {SignatureKind::File, exactPatternStore + 10341, 24, "_1619_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 481 */ \
    {SignatureKind::File, exactPatternStore + 10365, 24, "_1656_0011_000-1", RepairRoutine::None, 0, 0x00}, /* 482 */ \
    {SignatureKind::File, exactPatternStore + 10389, 24, "_1671_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 483 */ \
    {SignatureKind::File, exactPatternStore + 10413, 24, "_1707_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 484 */ \
    {SignatureKind::File, exactPatternStore + 10437, 24, "_1708_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 485 */ \
    {SignatureKind::File, exactPatternStore + 10461, 24, "_1792_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 486 */ \
    {SignatureKind::File, exactPatternStore + 10485, 24, "_1793_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 487 */ \
    {SignatureKind::File, exactPatternStore + 10509, 24, "_1839_0016_000-1", RepairRoutine::None, 0, 0x00}, /* 488 */ \
    {SignatureKind::File, exactPatternStore + 10533, 24, "_1849_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 489 */ \
    {SignatureKind::File, exactPatternStore + 10557, 24, "_2067_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 490 */ \
    {SignatureKind::File, exactPatternStore + 10581, 24, "_2094_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 491 */ \
    {SignatureKind::File, exactPatternStore + 10605, 24, "_2103_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 492 */ \
    {SignatureKind::File, exactPatternStore + 10629, 24, "_359-1", RepairRoutine::None, 0, 0x00}, /* 493 */ \
    {SignatureKind::File, exactPatternStore + 10653, 23, "A2Space-1", RepairRoutine::None, 0, 0x00}, /* 494 */ \
    {SignatureKind::File, exactPatternStore + 10676, 24, "A_Check-1", RepairRoutine::None, 0, 0x00}, /* 495 */ \
    {SignatureKind::File, exactPatternStore + 10700, 24, "AA-1", RepairRoutine::None, 0, 0x00}, /* 496 */ \
    {SignatureKind::File, exactPatternStore + 10724, 24, "Aardwolf-1", RepairRoutine::None, 0, 0x00}, /* 497 */ \
    {SignatureKind::File, exactPatternStore + 10748, 24, "AAV-2", RepairRoutine::None, 0, 0x00}, /* 498 */ \
    {SignatureKind::File, exactPatternStore + 10772, 24, "Abal-1", RepairRoutine::None, 0, 0x00}, /* 499 */ \
    {SignatureKind::File, exactPatternStore + 10796, 24, "Abba-1", RepairRoutine::None, 0, 0x00}, /* 500 */ \
    {SignatureKind::File, exactPatternStore + 10820, 23, "Abbas-1", RepairRoutine::None, 0, 0x00}, /* 501 */ \
    {SignatureKind::File, exactPatternStore + 10843, 24, "Abigwar-1", RepairRoutine::None, 0, 0x00}, /* 502 */ \
    {SignatureKind::File, exactPatternStore + 10867, 24, "Abomb-1", RepairRoutine::None, 0, 0x00}, /* 503 */ \
    {SignatureKind::File, exactPatternStore + 10891, 22, "Abraxas-1", RepairRoutine::None, 0, 0x00}, /* 504 */ \
    {SignatureKind::File, exactPatternStore + 10913, 24, "Abraxash-1", RepairRoutine::None, 0, 0x00}, /* 505 */ \
    {SignatureKind::File, exactPatternStore + 10937, 24, "AccAvenger-1", RepairRoutine::None, 0, 0x00}, /* 506 */ \
    {SignatureKind::File, exactPatternStore + 10961, 24, "AcDc-1", RepairRoutine::None, 0, 0x00}, /* 507 */ \
    {SignatureKind::File, exactPatternStore + 10985, 24, "Ace-4", RepairRoutine::None, 0, 0x00}, /* 508 */ \
    {SignatureKind::File, exactPatternStore + 11009, 24, "ACG-1", RepairRoutine::None, 0, 0x00}, /* 509 */ \
    {SignatureKind::File, exactPatternStore + 11033, 24, "Ache-1", RepairRoutine::None, 0, 0x00}, /* 510 */ \
    {SignatureKind::File, exactPatternStore + 11057, 24, "Acid-1", RepairRoutine::None, 0, 0x00}, /* 511 */ \
    {SignatureKind::File, exactPatternStore + 11081, 24, "Acid_II-1", RepairRoutine::None, 0, 0x00}, /* 512 */ \
    {SignatureKind::File, exactPatternStore + 11105, 24, "ACME-1", RepairRoutine::None, 0, 0x00}, /* 513 */ \
    {SignatureKind::File, exactPatternStore + 11129, 24, "ACVT-1", RepairRoutine::None, 0, 0x00}, /* 514 */ \
    {SignatureKind::File, exactPatternStore + 11153, 24, "Acy-1", RepairRoutine::None, 0, 0x00}, /* 515 */ \
    {SignatureKind::File, exactPatternStore + 11177, 23, "AD-1", RepairRoutine::None, 0, 0x00}, /* 516 */ \
    {SignatureKind::File, exactPatternStore + 11200, 16, "ADA-1", RepairRoutine::None, 0, 0x00}, /* 517 */ \
    {SignatureKind::File, exactPatternStore + 11216, 24, "ADI-1", RepairRoutine::None, 0, 0x00}, /* 518 */ \
    {SignatureKind::File, exactPatternStore + 11240, 16, "Adios-1", RepairRoutine::None, 0, 0x00}, /* 519 */ \
    {SignatureKind::File, exactPatternStore + 11256, 21, "AdiPop-1", RepairRoutine::None, 0, 0x00}, /* 520 */ \
    {SignatureKind::File, exactPatternStore + 11277, 24, "Admiral-1", RepairRoutine::None, 0, 0x00}, /* 521 */ \
    {SignatureKind::File, exactPatternStore + 11301, 21, "Adolph-1", RepairRoutine::None, 0, 0x00}, /* 522 */ \
    {SignatureKind::File, exactPatternStore + 11322, 21, "Adrenalin-1", RepairRoutine::None, 0, 0x00}, /* 523 */ \
    {SignatureKind::File, exactPatternStore + 11343, 24, "Adrian-1", RepairRoutine::None, 0, 0x00}, /* 524 */ \
    {SignatureKind::File, exactPatternStore + 11367, 24, "ADT-1", RepairRoutine::None, 0, 0x00}, /* 525 */ \
    {SignatureKind::File, exactPatternStore + 11391, 24, "Advent-1", RepairRoutine::None, 0, 0x00}, /* 526 */ \
    {SignatureKind::File, exactPatternStore + 11415, 24, "AFFA-1", RepairRoutine::None, 0, 0x00}, /* 527 */ \
    {SignatureKind::File, exactPatternStore + 11439, 22, "Afori-1", RepairRoutine::None, 0, 0x00}, /* 528 */ \
    {SignatureKind::File, exactPatternStore + 11461, 14, "Afri-1", RepairRoutine::None, 0, 0x00}, /* 529 */ \
    {SignatureKind::File, exactPatternStore + 11475, 24, "AFV-1", RepairRoutine::None, 0, 0x00}, /* 530 */ \
    {SignatureKind::File, exactPatternStore + 11499, 23, "AGIP-1", RepairRoutine::None, 0, 0x00}, /* 531 */ \
    {SignatureKind::File, exactPatternStore + 11522, 15, "Agiplan-1", RepairRoutine::None, 0, 0x00}, /* 532 */ \
    {SignatureKind::File, exactPatternStore + 11537, 24, "Aha-1", RepairRoutine::None, 0, 0x00}, /* 533 */ \
    {SignatureKind::File, exactPatternStore + 11561, 24, "AHAV-1", RepairRoutine::None, 0, 0x00}, /* 534 */ \
    {SignatureKind::File, exactPatternStore + 11585, 23, "Ai22-1", RepairRoutine::None, 0, 0x00}, /* 535 */ \
    {SignatureKind::File, exactPatternStore + 11608, 24, "Aids-2", RepairRoutine::None, 0, 0x00}, /* 536 */ \
    {SignatureKind::File, exactPatternStore + 11632, 24, "AirRaid-6", RepairRoutine::None, 0, 0x00}, /* 537 */ \
    {SignatureKind::File, exactPatternStore + 11656, 24, "Aiw-1", RepairRoutine::None, 0, 0x00}, /* 538 */ \
    {SignatureKind::File, exactPatternStore + 11680, 23, "Aiwedr-1", RepairRoutine::None, 0, 0x00}, /* 539 */ \
    {SignatureKind::File, exactPatternStore + 11703, 24, "AJ-1", RepairRoutine::None, 0, 0x00}, /* 540 */ \
    {SignatureKind::File, exactPatternStore + 11727, 24, "AK-1", RepairRoutine::None, 0, 0x00}, /* 541 */ \
    {SignatureKind::File, exactPatternStore + 11751, 16, "Akuku-1", RepairRoutine::None, 0, 0x00}, /* 542 */ \
    {SignatureKind::File, exactPatternStore + 11767, 20, "Alabama-1", RepairRoutine::None, 0, 0x00}, /* 543 */ \
    {SignatureKind::File, exactPatternStore + 11787, 24, "Aladdin-1", RepairRoutine::None, 0, 0x00}, /* 544 */ \
    {SignatureKind::File, exactPatternStore + 11811, 25, "Alar-2", RepairRoutine::None, 0, 0x00}, /* 545 */ \
    {SignatureKind::File, exactPatternStore + 11836, 21, "Albania-1", RepairRoutine::None, 0, 0x00}, /* 546 */ \
    {SignatureKind::File, exactPatternStore + 11857, 21, "Ale-1", RepairRoutine::None, 0, 0x00}, /* 547 */ \
    {SignatureKind::File, exactPatternStore + 11878, 24, "Alert-1", RepairRoutine::None, 0, 0x00}, /* 548 */ \
    {SignatureKind::File, exactPatternStore + 11902, 24, "Alex-3", RepairRoutine::None, 0, 0x00}, /* 549 */ \
    {SignatureKind::File, exactPatternStore + 11926, 24, "Alfons-1", RepairRoutine::None, 0, 0x00}, /* 550 */ \
    {SignatureKind::File, exactPatternStore + 11950, 23, "Alho-1", RepairRoutine::None, 0, 0x00}, /* 551 */ \
    {SignatureKind::File, exactPatternStore + 11973, 24, "Alien-1", RepairRoutine::None, 0, 0x00}, /* 552 */ \
    {SignatureKind::File, exactPatternStore + 11997, 24, "Alien_II-1", RepairRoutine::None, 0, 0x00}, /* 553 */ \
    {SignatureKind::File, exactPatternStore + 12021, 24, "Aline-1", RepairRoutine::None, 0, 0x00}, /* 554 */ \
    {SignatureKind::File, exactPatternStore + 12045, 24, "All-1", RepairRoutine::None, 0, 0x00}, /* 555 */ \
    {SignatureKind::File, exactPatternStore + 12069, 24, "Alla-1", RepairRoutine::None, 0, 0x00}, /* 556 */ \
    {SignatureKind::File, exactPatternStore + 12093, 24, "AllThings-1", RepairRoutine::None, 0, 0x00}, /* 557 */ \
    {SignatureKind::File, exactPatternStore + 12117, 24, "Almavir-1", RepairRoutine::None, 0, 0x00}, /* 558 */ \
    {SignatureKind::File, exactPatternStore + 12141, 24, "AlphaStrike-1", RepairRoutine::None, 0, 0x00}, /* 559 */ \
    {SignatureKind::File, exactPatternStore + 12165, 24, "AlphaVirus-1", RepairRoutine::None, 0, 0x00}, /* 560 */ \
    {SignatureKind::File, exactPatternStore + 12189, 24, "Already-1", RepairRoutine::None, 0, 0x00}, /* 561 */ \
    {SignatureKind::File, exactPatternStore + 12213, 24, "Altx-1", RepairRoutine::None, 0, 0x00}, /* 562 */ \
    {SignatureKind::File, exactPatternStore + 12237, 24, "Alxe-1", RepairRoutine::None, 0, 0x00}, /* 563 */ \
    {SignatureKind::File, exactPatternStore + 12261, 24, "Am-1", RepairRoutine::None, 0, 0x00}, /* 564 */ \
    {SignatureKind::File, exactPatternStore + 12285, 24, "Aman-1", RepairRoutine::None, 0, 0x00}, /* 565 */ \
    {SignatureKind::File, exactPatternStore + 12309, 21, "AmazonQueen-1", RepairRoutine::None, 0, 0x00}, /* 566 */ \
    {SignatureKind::File, exactPatternStore + 12330, 16, "Amber-1", RepairRoutine::None, 0, 0x00}, /* 567 */ \
    {SignatureKind::File, exactPatternStore + 12346, 15, "Ambulance-1", RepairRoutine::None, 0, 0x00}, /* 568 */ \
    {SignatureKind::File, exactPatternStore + 12361, 22, "Ambulance_II-1", RepairRoutine::None, 0, 0x00}, /* 569 */ \
    {SignatureKind::File, exactPatternStore + 12383, 24, "Amed-1", RepairRoutine::None, 0, 0x00}, /* 570 */ \
    {SignatureKind::File, exactPatternStore + 12407, 22, "AMorph-1", RepairRoutine::None, 0, 0x00}, /* 571 */ \
    {SignatureKind::File, exactPatternStore + 12429, 14, "Amstrad-1", RepairRoutine::None, 0, 0x00}, /* 572 */ \
    {SignatureKind::File, exactPatternStore + 12443, 24, "Amuck-1", RepairRoutine::None, 0, 0x00}, /* 573 */ \
    {SignatureKind::File, exactPatternStore + 12467, 24, "Amz-1", RepairRoutine::None, 0, 0x00}, /* 574 */ \
    {SignatureKind::File, exactPatternStore + 12491, 24, "Anad-1", RepairRoutine::None, 0, 0x00}, /* 575 */ \
    {SignatureKind::File, exactPatternStore + 12515, 24, "Anarchy-6", RepairRoutine::None, 0, 0x00}, /* 576 */ \
    {SignatureKind::File, exactPatternStore + 12539, 15, "Anarkia-1", RepairRoutine::None, 0, 0x00}, /* 577 */ \
    {SignatureKind::File, exactPatternStore + 12554, 24, "Andreas-1", RepairRoutine::None, 0, 0x00}, /* 578 */ \
    {SignatureKind::File, exactPatternStore + 12578, 24, "Andrev-1", RepairRoutine::None, 0, 0x00}, /* 579 */ \
    {SignatureKind::File, exactPatternStore + 12602, 24, "Andromeda-1", RepairRoutine::None, 0, 0x00}, /* 580 */ \
    {SignatureKind::File, exactPatternStore + 12626, 24, "Andry-1", RepairRoutine::None, 0, 0x00}, /* 581 */ \
    {SignatureKind::File, exactPatternStore + 12650, 24, "Andy-1", RepairRoutine::None, 0, 0x00}, /* 582 */ \
    {SignatureKind::File, exactPatternStore + 12674, 22, "Angarsk-1", RepairRoutine::None, 0, 0x00}, /* 583 */ \
    {SignatureKind::File, exactPatternStore + 12696, 24, "Angel-1", RepairRoutine::None, 0, 0x00}, /* 584 */ \
    {SignatureKind::File, exactPatternStore + 12720, 24, "Anger-1", RepairRoutine::None, 0, 0x00}, /* 585 */ \
    {SignatureKind::File, exactPatternStore + 12744, 24, "Angry-1", RepairRoutine::None, 0, 0x00}, /* 586 */ \
    {SignatureKind::File, exactPatternStore + 12768, 24, "AngryBoy-1", RepairRoutine::None, 0, 0x00}, /* 587 */ \
    {SignatureKind::File, exactPatternStore + 12792, 24, "Aniav-1", RepairRoutine::None, 0, 0x00}, /* 588 */ \
    {SignatureKind::File, exactPatternStore + 12816, 24, "Animality-1", RepairRoutine::None, 0, 0x00}, /* 589 */ \
    {SignatureKind::File, exactPatternStore + 12840, 24, "Aniver-1", RepairRoutine::None, 0, 0x00}, /* 590 */ \
    {SignatureKind::File, exactPatternStore + 12864, 24, "Anke-1", RepairRoutine::None, 0, 0x00}, /* 591 */ \
    {SignatureKind::File, exactPatternStore + 12888, 20, "Anna-1", RepairRoutine::None, 0, 0x00}, /* 592 */ \
    {SignatureKind::File, exactPatternStore + 12908, 23, "Annihilator-2", RepairRoutine::None, 0, 0x00}, /* 593 */ \
    {SignatureKind::File, exactPatternStore + 12931, 21, "Anomaly-1", RepairRoutine::None, 0, 0x00}, /* 594 */ \
    {SignatureKind::File, exactPatternStore + 12952, 24, "ANSI-1", RepairRoutine::None, 0, 0x00}, /* 595 */ \
    {SignatureKind::File, exactPatternStore + 12976, 14, "Anthrax-1", RepairRoutine::None, 0, 0x00}, /* 596 */ \
    {SignatureKind::File, exactPatternStore + 12990, 24, "Anti-1", RepairRoutine::None, 0, 0x00}, /* 597 */ \
    {SignatureKind::File, exactPatternStore + 13014, 16, "Anti_Christ-1", RepairRoutine::None, 0, 0x00}, /* 598 */ \
    {SignatureKind::File, exactPatternStore + 13030, 24, "AntiARJ-1", RepairRoutine::None, 0, 0x00}, /* 599 */ \
    {SignatureKind::File, exactPatternStore + 13054, 23, "AntiAVP-1", RepairRoutine::None, 0, 0x00}, /* 600 */ \
    {SignatureKind::File, exactPatternStore + 13077, 24, "AntiBasic-1", RepairRoutine::None, 0, 0x00}, /* 601 */ \
    {SignatureKind::File, exactPatternStore + 13101, 16, "AntiCAD-1", RepairRoutine::None, 0, 0x00}, /* 602 */ \
    {SignatureKind::File, exactPatternStore + 13117, 24, "AntiEta-1", RepairRoutine::None, 0, 0x00}, /* 603 */ \
    {SignatureKind::File, exactPatternStore + 13141, 24, "AntiFort-4", RepairRoutine::None, 0, 0x00}, /* 604 */ \
    {SignatureKind::File, exactPatternStore + 13165, 22, "AntiMIT-1", RepairRoutine::None, 0, 0x00}, /* 605 */ \
    {SignatureKind::File, exactPatternStore + 13187, 15, "Antimon-1", RepairRoutine::None, 0, 0x00}, /* 606 */ \
    {SignatureKind::File, exactPatternStore + 13202, 24, "AntiMouse-1", RepairRoutine::None, 0, 0x00}, /* 607 */ \
    {SignatureKind::File, exactPatternStore + 13226, 23, "AntiPas-1", RepairRoutine::None, 0, 0x00}, /* 608 */ \
    {SignatureKind::File, exactPatternStore + 13249, 24, "AntiPascal-1", RepairRoutine::None, 0, 0x00}, /* 609 */ \
    {SignatureKind::File, exactPatternStore + 13273, 24, "Antiscan-1", RepairRoutine::None, 0, 0x00}, /* 610 */ \
    {SignatureKind::File, exactPatternStore + 13297, 24, "AntiTrace-1", RepairRoutine::None, 0, 0x00}, /* 611 */ \
    {SignatureKind::File, exactPatternStore + 13321, 24, "AntiWin-1", RepairRoutine::None, 0, 0x00}, /* 612 */ \
    {SignatureKind::File, exactPatternStore + 13345, 24, "AntiWin_III-1", RepairRoutine::None, 0, 0x00}, /* 613 */ \
    {SignatureKind::File, exactPatternStore + 13369, 24, "Antiy-1", RepairRoutine::None, 0, 0x00}, /* 614 */ \
    {SignatureKind::File, exactPatternStore + 13393, 20, "Anto-1", RepairRoutine::None, 0, 0x00}, /* 615 */ \
    {SignatureKind::File, exactPatternStore + 13413, 24, "AO-1", RepairRoutine::None, 0, 0x00}, /* 616 */ \
    {SignatureKind::File, exactPatternStore + 13437, 24, "AOD-1", RepairRoutine::None, 0, 0x00}, /* 617 */ \
    {SignatureKind::File, exactPatternStore + 13461, 24, "AOL-63", RepairRoutine::None, 0, 0x00}, /* 618 */ \
    {SignatureKind::File, exactPatternStore + 13485, 24, "AOS-1", RepairRoutine::None, 0, 0x00}, /* 619 */ \
    {SignatureKind::File, exactPatternStore + 13509, 24, "AOS_II-1", RepairRoutine::None, 0, 0x00}, /* 620 */ \
    {SignatureKind::File, exactPatternStore + 13533, 24, "ApacheWarrior-1", RepairRoutine::None, 0, 0x00}, /* 621 */ \
    {SignatureKind::File, exactPatternStore + 13557, 24, "Ape-1", RepairRoutine::None, 0, 0x00}, /* 622 */ \
    {SignatureKind::File, exactPatternStore + 13581, 24, "Apo-1", RepairRoutine::None, 0, 0x00}, /* 623 */ \
    {SignatureKind::File, exactPatternStore + 13605, 24, "Apparition-1", RepairRoutine::None, 0, 0x00}, /* 624 */ \
    {SignatureKind::File, exactPatternStore + 13629, 24, "Appe-1", RepairRoutine::None, 0, 0x00}, /* 625 */ \
    {SignatureKind::File, exactPatternStore + 13653, 15, "April-1", RepairRoutine::None, 0, 0x00}, /* 626 */ \
    {SignatureKind::File, exactPatternStore + 13668, 24, "April1st-1", RepairRoutine::None, 0, 0x00}, /* 627 */ \
    {SignatureKind::File, exactPatternStore + 13692, 24, "April30-1", RepairRoutine::None, 0, 0x00}, /* 628 */ \
    {SignatureKind::File, exactPatternStore + 13716, 24, "April4-1", RepairRoutine::None, 0, 0x00}, /* 629 */ \
    {SignatureKind::File, exactPatternStore + 13740, 24, "April_1st-1", RepairRoutine::None, 0, 0x00}, /* 630 */ \
    {SignatureKind::File, exactPatternStore + 13764, 24, "Arara-2", RepairRoutine::None, 0, 0x00}, /* 631 */ \
    {SignatureKind::File, exactPatternStore + 13788, 24, "Arch-1", RepairRoutine::None, 0, 0x00}, /* 632 */ \
    {SignatureKind::File, exactPatternStore + 13812, 24, "Archiver-1", RepairRoutine::None, 0, 0x00}, /* 633 */ \
    {SignatureKind::File, exactPatternStore + 13836, 24, "Arcs-1", RepairRoutine::None, 0, 0x00}, /* 634 */ \
    {SignatureKind::File, exactPatternStore + 13860, 24, "ARCV-15", RepairRoutine::None, 0, 0x00}, /* 635 */ \
    {SignatureKind::File, exactPatternStore + 13884, 24, "ARCV_Made-1", RepairRoutine::None, 0, 0x00}, /* 636 */ \
    {SignatureKind::File, exactPatternStore + 13908, 24, "Aref-1", RepairRoutine::None, 0, 0x00}, /* 637 */ \
    {SignatureKind::File, exactPatternStore + 13932, 24, "Areopag-1", RepairRoutine::None, 0, 0x00}, /* 638 */ \
    {SignatureKind::File, exactPatternStore + 13956, 24, "Argentina-1", RepairRoutine::None, 0, 0x00}, /* 639 */ \
    {SignatureKind::File, exactPatternStore + 13980, 24, "Ari-1", RepairRoutine::None, 0, 0x00}, /* 640 */ \
    {SignatureKind::File, exactPatternStore + 14004, 24, "Worm.Arica-1", RepairRoutine::None, 0, 0x00}, /* 641 */ \
    {SignatureKind::File, exactPatternStore + 14028, 24, "ArjGuru-1", RepairRoutine::None, 0, 0x00}, /* 642 */ \
    {SignatureKind::File, exactPatternStore + 14052, 24, "Armageddon-1", RepairRoutine::None, 0, 0x00}, /* 643 */ \
    {SignatureKind::File, exactPatternStore + 14076, 24, "Arme-1", RepairRoutine::None, 0, 0x00}, /* 644 */ \
    {SignatureKind::File, exactPatternStore + 14100, 24, "Armee-1", RepairRoutine::None, 0, 0x00}, /* 645 */ \
    {SignatureKind::File, exactPatternStore + 14124, 21, "ArmyBoots-1", RepairRoutine::None, 0, 0x00}, /* 646 */ \
    {SignatureKind::File, exactPatternStore + 14145, 24, "Arusiek-1", RepairRoutine::None, 0, 0x00}, /* 647 */ \
    {SignatureKind::File, exactPatternStore + 14169, 24, "AS-1", RepairRoutine::None, 0, 0x00}, /* 648 */ \
    {SignatureKind::File, exactPatternStore + 14193, 23, "Ash-1", RepairRoutine::None, 0, 0x00}, /* 649 */ \
    {SignatureKind::File, exactPatternStore + 14216, 16, "Ashar-1", RepairRoutine::None, 0, 0x00}, /* 650 */ \
    {SignatureKind::File, exactPatternStore + 14232, 24, "AsmVirus-1", RepairRoutine::None, 0, 0x00}, /* 651 */ \
    {SignatureKind::File, exactPatternStore + 14256, 24, "Assassin-1", RepairRoutine::None, 0, 0x00}, /* 652 */ \
    {SignatureKind::File, exactPatternStore + 14280, 24, "Asscom-1", RepairRoutine::None, 0, 0x00}, /* 653 */ \
    {SignatureKind::File, exactPatternStore + 14304, 23, "Assignation-1", RepairRoutine::None, 0, 0x00}, /* 654 */ \
    {SignatureKind::File, exactPatternStore + 14327, 24, "AST-1", RepairRoutine::None, 0, 0x00}, /* 655 */ \
    {SignatureKind::File, exactPatternStore + 14351, 24, "Astra-1", RepairRoutine::None, 0, 0x00}, /* 656 */ \
    {SignatureKind::File, exactPatternStore + 14375, 24, "Astra_II-1", RepairRoutine::None, 0, 0x00}, /* 657 */ \
    {SignatureKind::File, exactPatternStore + 14399, 21, "Astron-1", RepairRoutine::None, 0, 0x00}, /* 658 */ \
    {SignatureKind::File, exactPatternStore + 14420, 22, "AT-1", RepairRoutine::None, 0, 0x00}, /* 659 */ \
    {SignatureKind::File, exactPatternStore + 14442, 24, "AT_II-2", RepairRoutine::None, 0, 0x00}, /* 660 */ \
    {SignatureKind::File, exactPatternStore + 14466, 22, "ATB-1", RepairRoutine::None, 0, 0x00}, /* 661 */ \
    {SignatureKind::File, exactPatternStore + 14488, 21, "Atest-1", RepairRoutine::None, 0, 0x00}, /* 662 */ \
    {SignatureKind::File, exactPatternStore + 14509, 24, "ATII-1", RepairRoutine::None, 0, 0x00}, /* 663 */ \
    {SignatureKind::File, exactPatternStore + 14533, 24, "Atom-1", RepairRoutine::None, 0, 0x00}, /* 664 */ \
    {SignatureKind::File, exactPatternStore + 14557, 24, "Atomic-2", RepairRoutine::None, 0, 0x00}, /* 665 */ \
    {SignatureKind::File, exactPatternStore + 14581, 24, "Attack-1", RepairRoutine::None, 0, 0x00}, /* 666 */ \
    {SignatureKind::File, exactPatternStore + 14605, 16, "Attention-1", RepairRoutine::None, 0, 0x00}, /* 667 */ \
    {SignatureKind::File, exactPatternStore + 14621, 24, "Attitude-1", RepairRoutine::None, 0, 0x00}, /* 668 */ \
    {SignatureKind::File, exactPatternStore + 14645, 24, "Ausih-1", RepairRoutine::None, 0, 0x00}, /* 669 */ \
    {SignatureKind::File, exactPatternStore + 14669, 20, "Aussie-1", RepairRoutine::None, 0, 0x00}, /* 670 */ \
    {SignatureKind::File, exactPatternStore + 14689, 22, "Austin-1", RepairRoutine::None, 0, 0x00}, /* 671 */ \
    {SignatureKind::File, exactPatternStore + 14711, 24, "Austr-1", RepairRoutine::None, 0, 0x00}, /* 672 */ \
    {SignatureKind::File, exactPatternStore + 14735, 24, "Australian-1", RepairRoutine::None, 0, 0x00}, /* 673 */ \
    {SignatureKind::File, exactPatternStore + 14759, 24, "AustrPara-1", RepairRoutine::None, 0, 0x00}, /* 674 */ \
    {SignatureKind::File, exactPatternStore + 14783, 24, "AV_CK-1", RepairRoutine::None, 0, 0x00}, /* 675 */ \
    {SignatureKind::File, exactPatternStore + 14807, 24, "AVA-1", RepairRoutine::None, 0, 0x00}, /* 676 */ \
    {SignatureKind::File, exactPatternStore + 14831, 22, "Avalon-1", RepairRoutine::None, 0, 0x00}, /* 677 */ \
    {SignatureKind::File, exactPatternStore + 14853, 24, "Avatar-1", RepairRoutine::None, 0, 0x00}, /* 678 */ \
    {SignatureKind::File, exactPatternStore + 14877, 24, "AvatarAcid-1", RepairRoutine::None, 0, 0x00}, /* 679 */ \
    {SignatureKind::File, exactPatternStore + 14901, 24, "AvatarK-1", RepairRoutine::None, 0, 0x00}, /* 680 */ \
    {SignatureKind::File, exactPatternStore + 14925, 24, "AVCS-1", RepairRoutine::None, 0, 0x00}, /* 681 */ \
    {SignatureKind::File, exactPatternStore + 14949, 24, "Avenger-2", RepairRoutine::None, 0, 0x00}, /* 682 */ \
    {SignatureKind::File, exactPatternStore + 14973, 24, "AvFuck-1", RepairRoutine::None, 0, 0x00}, /* 683 */ \
    {SignatureKind::File, exactPatternStore + 14997, 24, "Avvaddon-1", RepairRoutine::None, 0, 0x00}, /* 684 */ \
    {SignatureKind::File, exactPatternStore + 15021, 24, "AWBW-1", RepairRoutine::None, 0, 0x00}, /* 685 */ \
    {SignatureKind::File, exactPatternStore + 15045, 24, "Awde-1", RepairRoutine::None, 0, 0x00}, /* 686 */ \
    {SignatureKind::File, exactPatternStore + 15069, 24, "AWVCK-1", RepairRoutine::None, 0, 0x00}, /* 687 */ \
    {SignatureKind::File, exactPatternStore + 15093, 24, "Axe-1", RepairRoutine::None, 0, 0x00}, /* 688 */ \
    {SignatureKind::File, exactPatternStore + 15117, 24, "AZ-1", RepairRoutine::None, 0, 0x00}, /* 689 */ \
    {SignatureKind::File, exactPatternStore + 15141, 24, "Azatoth-1", RepairRoutine::None, 0, 0x00}, /* 690 */ \
    {SignatureKind::File, exactPatternStore + 15165, 21, "Aznar-1", RepairRoutine::None, 0, 0x00}, /* 691 */ \
    {SignatureKind::File, exactPatternStore + 15186, 24, "Aztech-1", RepairRoutine::None, 0, 0x00}, /* 692 */ \
    {SignatureKind::File, exactPatternStore + 15210, 24, "B-1", RepairRoutine::None, 0, 0x00}, /* 693 */ \
    {SignatureKind::File, exactPatternStore + 15234, 16, "Baba-1", RepairRoutine::None, 0, 0x00}, /* 694 */ \
    {SignatureKind::File, exactPatternStore + 15250, 23, "Baba_470-1", RepairRoutine::None, 0, 0x00}, /* 695 */ \
    {SignatureKind::File, exactPatternStore + 15273, 23, "Baba_700-1", RepairRoutine::None, 0, 0x00}, /* 696 */ \
    {SignatureKind::File, exactPatternStore + 15296, 23, "Babe-1", RepairRoutine::None, 0, 0x00}, /* 697 */ \
    {SignatureKind::File, exactPatternStore + 15319, 24, "Baby-1", RepairRoutine::None, 0, 0x00}, /* 698 */ \
    {SignatureKind::File, exactPatternStore + 15343, 24, "Baby_L-1", RepairRoutine::None, 0, 0x00}, /* 699 */ \
    {SignatureKind::File, exactPatternStore + 15367, 24, "Bace-1", RepairRoutine::None, 0, 0x00}, /* 700 */ \
    {SignatureKind::File, exactPatternStore + 15391, 24, "Bach-1", RepairRoutine::None, 0, 0x00}, /* 701 */ \
    {SignatureKind::File, exactPatternStore + 15415, 24, "BachKhoa-3", RepairRoutine::None, 0, 0x00}, /* 702 */ \
    {SignatureKind::File, exactPatternStore + 15439, 21, "BackForm-1", RepairRoutine::None, 0, 0x00}, /* 703 */ \
    {SignatureKind::File, exactPatternStore + 15460, 24, "BackForm2000-1", RepairRoutine::None, 0, 0x00}, /* 704 */ \
    {SignatureKind::File, exactPatternStore + 15484, 16, "Backtime-1", RepairRoutine::None, 0, 0x00}, /* 705 */ \
    {SignatureKind::File, exactPatternStore + 15500, 22, "Bad-1", RepairRoutine::None, 0, 0x00}, /* 706 */ \
    {SignatureKind::File, exactPatternStore + 15522, 24, "Badbrain-1", RepairRoutine::None, 0, 0x00}, /* 707 */ \
    {SignatureKind::File, exactPatternStore + 15546, 22, "BadCOM-1", RepairRoutine::None, 0, 0x00}, /* 708 */ \
    {SignatureKind::File, exactPatternStore + 15568, 15, "BadGuy-1", RepairRoutine::None, 0, 0x00}, /* 709 */ \
    {SignatureKind::File, exactPatternStore + 15583, 24, "Badless-1", RepairRoutine::None, 0, 0x00}, /* 710 */ \
    {SignatureKind::File, exactPatternStore + 15607, 23, "BadSector-1", RepairRoutine::None, 0, 0x00}, /* 711 */ \
    {SignatureKind::File, exactPatternStore + 15630, 24, "BadSectors1-1", RepairRoutine::None, 0, 0x00}, /* 712 */ \
    {SignatureKind::File, exactPatternStore + 15654, 24, "BadSize-1", RepairRoutine::None, 0, 0x00}, /* 713 */ \
    {SignatureKind::File, exactPatternStore + 15678, 12, "BadTrack-1", RepairRoutine::None, 0, 0x00}, /* 714 */ \
    {SignatureKind::File, exactPatternStore + 15690, 24, "Bailey-1", RepairRoutine::None, 0, 0x00}, /* 715 */ \
    {SignatureKind::File, exactPatternStore + 15714, 24, "Ball-1", RepairRoutine::None, 0, 0x00}, /* 716 */ \
    {SignatureKind::File, exactPatternStore + 15738, 24, "Baloo-1", RepairRoutine::None, 0, 0x00}, /* 717 */ \
    {SignatureKind::File, exactPatternStore + 15762, 21, "BananaG-1", RepairRoutine::None, 0, 0x00}, /* 718 */ \
    {SignatureKind::File, exactPatternStore + 15783, 24, "Bandit-1", RepairRoutine::None, 0, 0x00}, /* 719 */ \
    {SignatureKind::File, exactPatternStore + 15807, 24, "BANE256A-1", RepairRoutine::None, 0, 0x00}, /* 720 */ \
    {SignatureKind::File, exactPatternStore + 15831, 24, "Barrotes-1", RepairRoutine::None, 0, 0x00}, /* 721 */ \
    {SignatureKind::File, exactPatternStore + 15855, 24, "BAS36504-1", RepairRoutine::None, 0, 0x00}, /* 722 */ \
    {SignatureKind::File, exactPatternStore + 15879, 16, "Base-1", RepairRoutine::None, 0, 0x00}, /* 723 */ \
    {SignatureKind::File, exactPatternStore + 15895, 21, "Basilisk-1", RepairRoutine::None, 0, 0x00}, /* 724 */ \
    {SignatureKind::File, exactPatternStore + 15916, 24, "Bat2Exec-1", RepairRoutine::None, 0, 0x00}, /* 725 */ \
    {SignatureKind::File, exactPatternStore + 15940, 24, "Batboy-1", RepairRoutine::None, 0, 0x00}, /* 726 */ \
    {SignatureKind::File, exactPatternStore + 15964, 24, "Batman-1", RepairRoutine::None, 0, 0x00}, /* 727 */ \
    {SignatureKind::File, exactPatternStore + 15988, 24, "Batman3-1", RepairRoutine::None, 0, 0x00}, /* 728 */ \
    {SignatureKind::File, exactPatternStore + 16012, 24, "Bcom-1", RepairRoutine::None, 0, 0x00}, /* 729 */ \
    {SignatureKind::File, exactPatternStore + 16036, 22, "Beast-4", RepairRoutine::None, 0, 0x00}, /* 730 */ \
    {SignatureKind::File, exactPatternStore + 16058, 24, "Beavis-1", RepairRoutine::None, 0, 0x00}, /* 731 */ \
    {SignatureKind::File, exactPatternStore + 16082, 16, "Bebe-1", RepairRoutine::None, 0, 0x00}, /* 732 */ \
    {SignatureKind::File, exactPatternStore + 16098, 24, "Beda-1", RepairRoutine::None, 0, 0x00}, /* 733 */ \
    {SignatureKind::File, exactPatternStore + 16122, 24, "Bee-1", RepairRoutine::None, 0, 0x00}, /* 734 */ \
    {SignatureKind::File, exactPatternStore + 16146, 24, "Beech-1", RepairRoutine::None, 0, 0x00}, /* 735 */ \
    {SignatureKind::File, exactPatternStore + 16170, 24, "Beer-1", RepairRoutine::None, 0, 0x00}, /* 736 */ \
    {SignatureKind::File, exactPatternStore + 16194, 24, "Beethoven-1", RepairRoutine::None, 0, 0x00}, /* 737 */ \
    {SignatureKind::File, exactPatternStore + 16218, 16, "Beijing-1", RepairRoutine::None, 0, 0x00}, /* 738 */ \
    {SignatureKind::File, exactPatternStore + 16234, 21, "Bel-1", RepairRoutine::None, 0, 0x00}, /* 739 */ \
    {SignatureKind::File, exactPatternStore + 16255, 24, "Belial-1", RepairRoutine::None, 0, 0x00}, /* 740 */ \
    {SignatureKind::File, exactPatternStore + 16279, 24, "Belirs-1", RepairRoutine::None, 0, 0x00}, /* 741 */ \
    {SignatureKind::File, exactPatternStore + 16303, 24, "Bengal-1", RepairRoutine::None, 0, 0x00}, /* 742 */ \
    {SignatureKind::File, exactPatternStore + 16327, 16, "Berg-1", RepairRoutine::None, 0, 0x00}, /* 743 */ \
    {SignatureKind::File, exactPatternStore + 16343, 24, "Berlin-1", RepairRoutine::None, 0, 0x00}, /* 744 */ \
    {SignatureKind::File, exactPatternStore + 16367, 24, "BerlinHQ-1", RepairRoutine::None, 0, 0x00}, /* 745 */ \
    {SignatureKind::File, exactPatternStore + 16391, 24, "Bero-1", RepairRoutine::None, 0, 0x00}, /* 746 */ \
    {SignatureKind::File, exactPatternStore + 16415, 24, "BetaBoys-1", RepairRoutine::None, 0, 0x00}, /* 747 */ \
    {SignatureKind::File, exactPatternStore + 16439, 15, "Beware-2", RepairRoutine::None, 0, 0x00}, /* 748 */ \
    {SignatureKind::File, exactPatternStore + 16454, 24, "BewareBug-1", RepairRoutine::None, 0, 0x00}, /* 749 */ \
    {SignatureKind::File, exactPatternStore + 16478, 22, "BFD-1", RepairRoutine::None, 0, 0x00}, /* 750 */ \
    {SignatureKind::File, exactPatternStore + 16500, 24, "Bhorse-1", RepairRoutine::None, 0, 0x00}, /* 751 */ \
    {SignatureKind::File, exactPatternStore + 16524, 21, "BigBang-1", RepairRoutine::None, 0, 0x00}, /* 752 */ \
    {SignatureKind::File, exactPatternStore + 16545, 21, "BigMouse-1", RepairRoutine::None, 0, 0x00}, /* 753 */ \
    {SignatureKind::File, exactPatternStore + 16566, 24, "BigRat-1", RepairRoutine::None, 0, 0x00}, /* 754 */ \
    {SignatureKind::File, exactPatternStore + 16590, 24, "Bingo-2", RepairRoutine::None, 0, 0x00}, /* 755 */ \
    {SignatureKind::File, exactPatternStore + 16614, 24, "Biohazard-1", RepairRoutine::None, 0, 0x00}, /* 756 */ \
    {SignatureKind::File, exactPatternStore + 16638, 24, "Bios-1", RepairRoutine::None, 0, 0x00}, /* 757 */ \
    {SignatureKind::File, exactPatternStore + 16662, 24, "Birgit-1", RepairRoutine::None, 0, 0x00}, /* 758 */ \
    {SignatureKind::File, exactPatternStore + 16686, 24, "Bishkek-1", RepairRoutine::None, 0, 0x00}, /* 759 */ \
    {SignatureKind::File, exactPatternStore + 16710, 23, "BitAddict-2", RepairRoutine::None, 0, 0x00}, /* 760 */ \
    {SignatureKind::File, exactPatternStore + 16733, 24, "Worm.BitAddict-1", RepairRoutine::None, 0, 0x00}, /* 761 */ \
    {SignatureKind::File, exactPatternStore + 16757, 24, "Bizarre-1", RepairRoutine::None, 0, 0x00}, /* 762 */ \
    {SignatureKind::File, exactPatternStore + 16781, 24, "BJVC-1", RepairRoutine::None, 0, 0x00}, /* 763 */ \
    {SignatureKind::File, exactPatternStore + 16805, 24, "Bla-1", RepairRoutine::None, 0, 0x00}, /* 764 */ \
    {SignatureKind::File, exactPatternStore + 16829, 21, "Black-1", RepairRoutine::None, 0, 0x00}, /* 765 */ \
    {SignatureKind::File, exactPatternStore + 16850, 24, "BlackHack-2", RepairRoutine::None, 0, 0x00}, /* 766 */ \
    {SignatureKind::File, exactPatternStore + 16874, 14, "BlackJack-1", RepairRoutine::None, 0, 0x00}, /* 767 */ \
    {SignatureKind::File, exactPatternStore + 16888, 24, "BlackJec-1", RepairRoutine::None, 0, 0x00}, /* 768 */ \
    {SignatureKind::File, exactPatternStore + 16912, 25, "Blacksun-1", RepairRoutine::None, 0, 0x00}, /* 769 */ \
    {SignatureKind::File, exactPatternStore + 16937, 24, "BlackTid-1", RepairRoutine::None, 0, 0x00}, /* 770 */ \
    {SignatureKind::File, exactPatternStore + 16961, 16, "BlackWiz-1", RepairRoutine::None, 0, 0x00}, /* 771 */ \
    {SignatureKind::File, exactPatternStore + 16977, 24, "BlackWizard-1", RepairRoutine::None, 0, 0x00}, /* 772 */ \
    {SignatureKind::File, exactPatternStore + 17001, 24, "BladeRunner-1", RepairRoutine::None, 0, 0x00}, /* 773 */ \
    {SignatureKind::File, exactPatternStore + 17025, 24, "Blaze-1", RepairRoutine::None, 0, 0x00}, /* 774 */ \
    {SignatureKind::File, exactPatternStore + 17049, 24, "Blin-1", RepairRoutine::None, 0, 0x00}, /* 775 */ \
    {SignatureKind::File, exactPatternStore + 17073, 24, "Blind-1", RepairRoutine::None, 0, 0x00}, /* 776 */ \
    {SignatureKind::File, exactPatternStore + 17097, 24, "Blink-1", RepairRoutine::None, 0, 0x00}, /* 777 */ \
    {SignatureKind::File, exactPatternStore + 17121, 16, "Blood-1", RepairRoutine::None, 0, 0x00}, /* 778 */ \
    {SignatureKind::File, exactPatternStore + 17137, 23, "Bloodlus-1", RepairRoutine::None, 0, 0x00}, /* 779 */ \
    {SignatureKind::File, exactPatternStore + 17160, 24, "BloodLust-1", RepairRoutine::None, 0, 0x00}, /* 780 */ \
    {SignatureKind::File, exactPatternStore + 17184, 24, "Bloodrag-1", RepairRoutine::None, 0, 0x00}, /* 781 */ \
    {SignatureKind::File, exactPatternStore + 17208, 24, "BlueNine-1", RepairRoutine::None, 0, 0x00}, /* 782 */ \
    {SignatureKind::File, exactPatternStore + 17232, 24, "Blurp-1", RepairRoutine::None, 0, 0x00}, /* 783 */ \
    {SignatureKind::File, exactPatternStore + 17256, 24, "BMBB-1", RepairRoutine::None, 0, 0x00}, /* 784 */ \
    {SignatureKind::File, exactPatternStore + 17280, 24, "BMS-1", RepairRoutine::None, 0, 0x00}, /* 785 */ \
    {SignatureKind::File, exactPatternStore + 17304, 24, "BNB-1", RepairRoutine::None, 0, 0x00}, /* 786 */ \
    {SignatureKind::File, exactPatternStore + 17328, 22, "Bob-1", RepairRoutine::None, 0, 0x00}, /* 787 */ \
    {SignatureKind::File, exactPatternStore + 17350, 23, "Bobas-1", RepairRoutine::None, 0, 0x00}, /* 788 */ \
    {SignatureKind::File, exactPatternStore + 17373, 24, "Bobby-1", RepairRoutine::None, 0, 0x00}, /* 789 */ \
    {SignatureKind::File, exactPatternStore + 17397, 24, "Bobo-1", RepairRoutine::None, 0, 0x00}, /* 790 */ \
    {SignatureKind::File, exactPatternStore + 17421, 24, "Bog-1", RepairRoutine::None, 0, 0x00}, /* 791 */ \
    {SignatureKind::File, exactPatternStore + 17445, 24, "Bolero-1", RepairRoutine::None, 0, 0x00}, /* 792 */ \
    {SignatureKind::File, exactPatternStore + 17469, 24, "Bomb-1", RepairRoutine::None, 0, 0x00}, /* 793 */ \
    {SignatureKind::File, exactPatternStore + 17493, 21, "Bomber-1", RepairRoutine::None, 0, 0x00}, /* 794 */ \
    {SignatureKind::File, exactPatternStore + 17514, 24, "Bombole-1", RepairRoutine::None, 0, 0x00}, /* 795 */ \
    {SignatureKind::File, exactPatternStore + 17538, 24, "Bony1373-1", RepairRoutine::None, 0, 0x00}, /* 796 */ \
    {SignatureKind::File, exactPatternStore + 17562, 24, "BOO-3", RepairRoutine::None, 0, 0x00}, /* 797 */ \
    {SignatureKind::File, exactPatternStore + 17586, 24, "BookKiller-1", RepairRoutine::None, 0, 0x00}, /* 798 */ \
    {SignatureKind::File, exactPatternStore + 17610, 24, "Boom-2", RepairRoutine::None, 0, 0x00}, /* 799 */ \
    {SignatureKind::File, exactPatternStore + 17634, 24, "Boot-1", RepairRoutine::None, 0, 0x00}, /* 800 */ \
    {SignatureKind::File, exactPatternStore + 17658, 24, "BootEXE-1", RepairRoutine::None, 0, 0x00}, /* 801 */ \
    {SignatureKind::File, exactPatternStore + 17682, 17, "BootKiller-1", RepairRoutine::None, 0, 0x00}, /* 802 */ \
    {SignatureKind::File, exactPatternStore + 17699, 24, "BootSectorDr-1", RepairRoutine::None, 0, 0x00}, /* 803 */ \
    {SignatureKind::File, exactPatternStore + 17723, 24, "Bored-1", RepairRoutine::None, 0, 0x00}, /* 804 */ \
    {SignatureKind::File, exactPatternStore + 17747, 24, "Borg-2", RepairRoutine::None, 0, 0x00}, /* 805 */ \
    {SignatureKind::File, exactPatternStore + 17771, 24, "Born2Loose-2", RepairRoutine::None, 0, 0x00}, /* 806 */ \
    {SignatureKind::File, exactPatternStore + 17795, 24, "Bosnia-1", RepairRoutine::None, 0, 0x00}, /* 807 */ \
    {SignatureKind::File, exactPatternStore + 17819, 24, "Boso-1", RepairRoutine::None, 0, 0x00}, /* 808 */ \
    {SignatureKind::File, exactPatternStore + 17843, 24, "Bowl-1", RepairRoutine::None, 0, 0x00}, /* 809 */ \
    {SignatureKind::File, exactPatternStore + 17867, 24, "Boxes-1", RepairRoutine::None, 0, 0x00}, /* 810 */ \
    {SignatureKind::File, exactPatternStore + 17891, 15, "Boys-1", RepairRoutine::None, 0, 0x00}, /* 811 */ \
    {SignatureKind::File, exactPatternStore + 17906, 21, "BR-1", RepairRoutine::None, 0, 0x00}, /* 812 */ \
    {SignatureKind::File, exactPatternStore + 17927, 20, "Brackets-1", RepairRoutine::None, 0, 0x00}, /* 813 */ \
    {SignatureKind::File, exactPatternStore + 17947, 24, "Bravo-1", RepairRoutine::None, 0, 0x00}, /* 814 */ \
    {SignatureKind::File, exactPatternStore + 17971, 21, "Breeder-3", RepairRoutine::None, 0, 0x00}, /* 815 */ \
    {SignatureKind::File, exactPatternStore + 17992, 24, "Breeze-1", RepairRoutine::None, 0, 0x00}, /* 816 */ \
    {SignatureKind::File, exactPatternStore + 18016, 12, "Brenda-1", RepairRoutine::None, 0, 0x00}, /* 817 */ \
    {SignatureKind::File, exactPatternStore + 18028, 24, "Breonic-1", RepairRoutine::None, 0, 0x00}, /* 818 */ \
    {SignatureKind::File, exactPatternStore + 18052, 24, "Brian-1", RepairRoutine::None, 0, 0x00}, /* 819 */ \
    {SignatureKind::File, exactPatternStore + 18076, 24, "Brontozavr-1", RepairRoutine::None, 0, 0x00}, /* 820 */ \
    {SignatureKind::File, exactPatternStore + 18100, 24, "Brotherhood-1", RepairRoutine::None, 0, 0x00}, /* 821 */ \
    {SignatureKind::File, exactPatternStore + 18124, 22, "Brothers-1", RepairRoutine::None, 0, 0x00}, /* 822 */ \
    {SignatureKind::File, exactPatternStore + 18146, 24, "Brownie-1", RepairRoutine::None, 0, 0x00}, /* 823 */ \
    {SignatureKind::File, exactPatternStore + 18170, 24, "BrPI-1", RepairRoutine::None, 0, 0x00}, /* 824 */ \
    {SignatureKind::File, exactPatternStore + 18194, 24, "Brr-1", RepairRoutine::None, 0, 0x00}, /* 825 */ \
    {SignatureKind::File, exactPatternStore + 18218, 24, "Brutus-1", RepairRoutine::None, 0, 0x00}, /* 826 */ \
    {SignatureKind::File, exactPatternStore + 18242, 23, "Bryansk-1", RepairRoutine::None, 0, 0x00}, /* 827 */ \
    {SignatureKind::File, exactPatternStore + 18265, 24, "BSMem-1", RepairRoutine::None, 0, 0x00}, /* 828 */ \
    {SignatureKind::File, exactPatternStore + 18289, 24, "Btg-1", RepairRoutine::None, 0, 0x00}, /* 829 */ \
    {SignatureKind::File, exactPatternStore + 18313, 24, "Bubble-1", RepairRoutine::None, 0, 0x00}, /* 830 */ \
    {SignatureKind::File, exactPatternStore + 18337, 24, "Bubonic-1", RepairRoutine::None, 0, 0x00}, /* 831 */ \
    {SignatureKind::File, exactPatternStore + 18361, 24, "Buddy-2", RepairRoutine::None, 0, 0x00}, /* 832 */ \
    {SignatureKind::File, exactPatternStore + 18385, 24, "Budo-1", RepairRoutine::None, 0, 0x00}, /* 833 */ \
    {SignatureKind::File, exactPatternStore + 18409, 24, "Bugger-1", RepairRoutine::None, 0, 0x00}, /* 834 */ \
    {SignatureKind::File, exactPatternStore + 18433, 24, "BugHunter-1", RepairRoutine::None, 0, 0x00}, /* 835 */ \
    {SignatureKind::File, exactPatternStore + 18457, 24, "BugsBunny-1", RepairRoutine::None, 0, 0x00}, /* 836 */ \
    {SignatureKind::File, exactPatternStore + 18481, 15, "Bulgarian-1", RepairRoutine::None, 0, 0x00}, /* 837 */ \
    {SignatureKind::File, exactPatternStore + 18496, 23, "Bulgarian123-1", RepairRoutine::None, 0, 0x00}, /* 838 */ \
    {SignatureKind::File, exactPatternStore + 18519, 24, "Bumble-1", RepairRoutine::None, 0, 0x00}, /* 839 */ \
    {SignatureKind::File, exactPatternStore + 18543, 24, "Bunter-1", RepairRoutine::None, 0, 0x00}, /* 840 */ \
    {SignatureKind::File, exactPatternStore + 18567, 23, "Bupt-2", RepairRoutine::None, 0, 0x00}, /* 841 */ \
    {SignatureKind::File, exactPatternStore + 18590, 24, "Burger-1", RepairRoutine::None, 0, 0x00}, /* 842 */ \
    {SignatureKind::File, exactPatternStore + 18614, 15, "Burghofer-1", RepairRoutine::None, 0, 0x00}, /* 843 */ \
    {SignatureKind::File, exactPatternStore + 18629, 20, "Burglar-1", RepairRoutine::None, 0, 0x00}, /* 844 */ \
    {SignatureKind::File, exactPatternStore + 18649, 24, "Burma-1", RepairRoutine::None, 0, 0x00}, /* 845 */ \
    {SignatureKind::File, exactPatternStore + 18673, 24, "BusMouse-1", RepairRoutine::None, 0, 0x00}, /* 846 */ \
    {SignatureKind::File, exactPatternStore + 18697, 24, "Buttr-1", RepairRoutine::None, 0, 0x00}, /* 847 */ \
    {SignatureKind::File, exactPatternStore + 18721, 24, "Buz-1", RepairRoutine::None, 0, 0x00}, /* 848 */ \
    {SignatureKind::File, exactPatternStore + 18745, 24, "BV-2", RepairRoutine::None, 0, 0x00}, /* 849 */ \
    {SignatureKind::File, exactPatternStore + 18769, 24, "BVOne-1", RepairRoutine::None, 0, 0x00}, /* 850 */ \
    {SignatureKind::File, exactPatternStore + 18793, 24, "BW-1", RepairRoutine::None, 0, 0x00}, /* 851 */ \
    {SignatureKind::File, exactPatternStore + 18817, 24, "BW_Mayberry-1", RepairRoutine::None, 0, 0x00}, /* 852 */ \
    {SignatureKind::File, exactPatternStore + 18841, 24, "BWE-1", RepairRoutine::None, 0, 0x00}, /* 853 */ \
    {SignatureKind::File, exactPatternStore + 18865, 24, "Byaka-1", RepairRoutine::None, 0, 0x00}, /* 854 */ \
    {SignatureKind::File, exactPatternStore + 18889, 24, "Bye-1", RepairRoutine::None, 0, 0x00}, /* 855 */ \
    {SignatureKind::File, exactPatternStore + 18913, 24, "ByRen-1", RepairRoutine::None, 0, 0x00}, /* 856 */ \
    {SignatureKind::File, exactPatternStore + 18937, 24, "ByteSV-1", RepairRoutine::None, 0, 0x00}, /* 857 */ \
    {SignatureKind::File, exactPatternStore + 18961, 24, "ByteWipe-1", RepairRoutine::None, 0, 0x00}, /* 858 */ \
    {SignatureKind::File, exactPatternStore + 18985, 24, "Byworm-5", RepairRoutine::None, 0, 0x00}, /* 859 */ \
    {SignatureKind::File, exactPatternStore + 19009, 24, "Bzz-1", RepairRoutine::None, 0, 0x00}, /* 860 */ \
    {SignatureKind::File, exactPatternStore + 19033, 24, "C-1", RepairRoutine::None, 0, 0x00}, /* 861 */ \
    {SignatureKind::File, exactPatternStore + 19057, 24, "C1992-1", RepairRoutine::None, 0, 0x00}, /* 862 */ \
    {SignatureKind::File, exactPatternStore + 19081, 22, "C_Tiny-1", RepairRoutine::None, 0, 0x00}, /* 863 */ \
    {SignatureKind::File, exactPatternStore + 19103, 24, "CACA-1", RepairRoutine::None, 0, 0x00}, /* 864 */ \
    {SignatureKind::File, exactPatternStore + 19127, 22, "Caco-1", RepairRoutine::None, 0, 0x00}, /* 865 */ \
    {SignatureKind::File, exactPatternStore + 19149, 14, "CAD-1", RepairRoutine::None, 0, 0x00}, /* 866 */ \
    {SignatureKind::File, exactPatternStore + 19163, 24, "Cagliary-1", RepairRoutine::None, 0, 0x00}, /* 867 */ \
    {SignatureKind::File, exactPatternStore + 19187, 24, "Camel-1", RepairRoutine::None, 0, 0x00}, /* 868 */ \
    {SignatureKind::File, exactPatternStore + 19211, 24, "Camilo-1", RepairRoutine::None, 0, 0x00}, /* 869 */ \
    {SignatureKind::File, exactPatternStore + 19235, 24, "Canadian-1", RepairRoutine::None, 0, 0x00}, /* 870 */ \
    {SignatureKind::File, exactPatternStore + 19259, 24, "Cancenbero-1", RepairRoutine::None, 0, 0x00}, /* 871 */ \
    {SignatureKind::File, exactPatternStore + 19283, 14, "Cancer-1", RepairRoutine::None, 0, 0x00}, /* 872 */ \
    {SignatureKind::File, exactPatternStore + 19297, 24, "Cancerbero-1", RepairRoutine::None, 0, 0x00}, /* 873 */ \
    {SignatureKind::File, exactPatternStore + 19321, 24, "Cannabis-2", RepairRoutine::None, 0, 0x00}, /* 874 */ \
    {SignatureKind::File, exactPatternStore + 19345, 20, "Cannabis_II-1", RepairRoutine::None, 0, 0x00}, /* 875 */ \
    {SignatureKind::File, exactPatternStore + 19365, 24, "Cannibal-1", RepairRoutine::None, 0, 0x00}, /* 876 */ \
    {SignatureKind::File, exactPatternStore + 19389, 24, "Caos-1", RepairRoutine::None, 0, 0x00}, /* 877 */ \
    {SignatureKind::File, exactPatternStore + 19413, 24, "Capicua-1", RepairRoutine::None, 0, 0x00}, /* 878 */ \
    {SignatureKind::File, exactPatternStore + 19437, 14, "CaptainTrips-1", RepairRoutine::None, 0, 0x00}, /* 879 */ \
    {SignatureKind::File, exactPatternStore + 19451, 24, "Car-1", RepairRoutine::None, 0, 0x00}, /* 880 */ \
    {SignatureKind::File, exactPatternStore + 19475, 15, "CARA-1", RepairRoutine::None, 0, 0x00}, /* 881 */ \
    {SignatureKind::File, exactPatternStore + 19490, 24, "Caramon-1", RepairRoutine::None, 0, 0x00}, /* 882 */ \
    {SignatureKind::File, exactPatternStore + 19514, 24, "CARBUNCA-1", RepairRoutine::None, 0, 0x00}, /* 883 */ \
    {SignatureKind::File, exactPatternStore + 19538, 22, "Carbuncle-1", RepairRoutine::None, 0, 0x00}, /* 884 */ \
    {SignatureKind::File, exactPatternStore + 19560, 21, "Career-1", RepairRoutine::None, 0, 0x00}, /* 885 */ \
    {SignatureKind::File, exactPatternStore + 19581, 24, "Carnage-1", RepairRoutine::None, 0, 0x00}, /* 886 */ \
    {SignatureKind::File, exactPatternStore + 19605, 24, "Carriers-1", RepairRoutine::None, 0, 0x00}, /* 887 */ \
    {SignatureKind::File, exactPatternStore + 19629, 24, "CarryOn-1", RepairRoutine::None, 0, 0x00}, /* 888 */ \
    {SignatureKind::File, exactPatternStore + 19653, 24, "Carzy-1", RepairRoutine::None, 0, 0x00}, /* 889 */ \
    {SignatureKind::File, exactPatternStore + 19677, 22, "Cascade-7", RepairRoutine::None, 0, 0x00}, /* 890 */ \
    {SignatureKind::File, exactPatternStore + 19699, 24, "Casper-1", RepairRoutine::None, 0, 0x00}, /* 891 */ \
    {SignatureKind::File, exactPatternStore + 19723, 24, "Cata-1", RepairRoutine::None, 0, 0x00}, /* 892 */ \
    {SignatureKind::File, exactPatternStore + 19747, 24, "Cathin-1", RepairRoutine::None, 0, 0x00}, /* 893 */ \
    {SignatureKind::File, exactPatternStore + 19771, 24, "Cathinone-1", RepairRoutine::None, 0, 0x00}, /* 894 */ \
    {SignatureKind::File, exactPatternStore + 19795, 24, "Catphish-1", RepairRoutine::None, 0, 0x00}, /* 895 */ \
    {SignatureKind::File, exactPatternStore + 19819, 21, "Catscrf-1", RepairRoutine::None, 0, 0x00}, /* 896 */ \
    {SignatureKind::File, exactPatternStore + 19840, 22, "CAZ-1", RepairRoutine::None, 0, 0x00}, /* 897 */ \
    {SignatureKind::File, exactPatternStore + 19862, 24, "Cbxv-1", RepairRoutine::None, 0, 0x00}, /* 898 */ \
    {SignatureKind::File, exactPatternStore + 19886, 24, "CCBB-1", RepairRoutine::None, 0, 0x00}, /* 899 */ \
    {SignatureKind::File, exactPatternStore + 19910, 24, "CED-1", RepairRoutine::None, 0, 0x00}, /* 900 */ \
    {SignatureKind::File, exactPatternStore + 19934, 24, "Centenary-1", RepairRoutine::None, 0, 0x00}, /* 901 */ \
    {SignatureKind::File, exactPatternStore + 19958, 24, "Ceoxme-1", RepairRoutine::None, 0, 0x00}, /* 902 */ \
    {SignatureKind::File, exactPatternStore + 19982, 24, "CFFL-1", RepairRoutine::None, 0, 0x00}, /* 903 */ \
    {SignatureKind::File, exactPatternStore + 20006, 22, "Cfsk-1", RepairRoutine::None, 0, 0x00}, /* 904 */ \
    {SignatureKind::File, exactPatternStore + 20028, 24, "Cha-1", RepairRoutine::None, 0, 0x00}, /* 905 */ \
    {SignatureKind::File, exactPatternStore + 20052, 22, "Chad-1", RepairRoutine::None, 0, 0x00}, /* 906 */ \
    {SignatureKind::File, exactPatternStore + 20074, 24, "Chameleon-1", RepairRoutine::None, 0, 0x00}, /* 907 */ \
    {SignatureKind::File, exactPatternStore + 20098, 24, "Champaigne-1", RepairRoutine::None, 0, 0x00}, /* 908 */ \
    {SignatureKind::File, exactPatternStore + 20122, 24, "Chance-1", RepairRoutine::None, 0, 0x00}, /* 909 */ \
    {SignatureKind::File, exactPatternStore + 20146, 23, "Chang-1", RepairRoutine::None, 0, 0x00}, /* 910 */ \
    {SignatureKind::File, exactPatternStore + 20169, 24, "Chaos-1", RepairRoutine::None, 0, 0x00}, /* 911 */ \
    {SignatureKind::File, exactPatternStore + 20193, 24, "Chapa-1", RepairRoutine::None, 0, 0x00}, /* 912 */ \
    {SignatureKind::File, exactPatternStore + 20217, 24, "ChDir-1", RepairRoutine::None, 0, 0x00}, /* 913 */ \
    {SignatureKind::File, exactPatternStore + 20241, 24, "Cheap-1", RepairRoutine::None, 0, 0x00}, /* 914 */ \
    {SignatureKind::File, exactPatternStore + 20265, 24, "Cheaply-1", RepairRoutine::None, 0, 0x00}, /* 915 */ \
    {SignatureKind::File, exactPatternStore + 20289, 22, "CheckSum-1", RepairRoutine::None, 0, 0x00}, /* 916 */ \
    {SignatureKind::File, exactPatternStore + 20311, 15, "Cheeba-4", RepairRoutine::None, 0, 0x00}, /* 917 */ \
    {SignatureKind::File, exactPatternStore + 20326, 24, "Cheef-1", RepairRoutine::None, 0, 0x00}, /* 918 */ \
    {SignatureKind::File, exactPatternStore + 20350, 24, "Chek1-1", RepairRoutine::None, 0, 0x00}, /* 919 */ \
    {SignatureKind::File, exactPatternStore + 20374, 15, "Chemist-1", RepairRoutine::None, 0, 0x00}, /* 920 */ \
    {SignatureKind::File, exactPatternStore + 20389, 22, "Chemnitz-1", RepairRoutine::None, 0, 0x00}, /* 921 */ \
    {SignatureKind::File, exactPatternStore + 20411, 24, "Cheska-1", RepairRoutine::None, 0, 0x00}, /* 922 */ \
    {SignatureKind::File, exactPatternStore + 20435, 24, "Childsplay-1", RepairRoutine::None, 0, 0x00}, /* 923 */ \
    {SignatureKind::File, exactPatternStore + 20459, 21, "China-1", RepairRoutine::None, 0, 0x00}, /* 924 */ \
    {SignatureKind::File, exactPatternStore + 20480, 23, "Chips-1", RepairRoutine::None, 0, 0x00}, /* 925 */ \
    {SignatureKind::File, exactPatternStore + 20503, 21, "Chkbox-1", RepairRoutine::None, 0, 0x00}, /* 926 */ \
    {SignatureKind::File, exactPatternStore + 20524, 22, "Cholera-1", RepairRoutine::None, 0, 0x00}, /* 927 */ \
    {SignatureKind::File, exactPatternStore + 20546, 20, "Chris-1", RepairRoutine::None, 0, 0x00}, /* 928 */ \
    {SignatureKind::File, exactPatternStore + 20566, 24, "Christmas-3", RepairRoutine::None, 0, 0x00}, /* 929 */ \
    {SignatureKind::File, exactPatternStore + 20590, 24, "Chromoglitch-1", RepairRoutine::None, 0, 0x00}, /* 930 */ \
    {SignatureKind::File, exactPatternStore + 20614, 22, "Chukcha-1", RepairRoutine::None, 0, 0x00}, /* 931 */ \
    {SignatureKind::File, exactPatternStore + 20636, 24, "Cicada-1", RepairRoutine::None, 0, 0x00}, /* 932 */ \
    {SignatureKind::File, exactPatternStore + 20660, 16, "Cinder-1", RepairRoutine::None, 0, 0x00}, /* 933 */ \
    {SignatureKind::File, exactPatternStore + 20676, 23, "Cinderella-3", RepairRoutine::None, 0, 0x00}, /* 934 */ \
    {SignatureKind::File, exactPatternStore + 20699, 23, "Ciudad-1", RepairRoutine::None, 0, 0x00}, /* 935 */ \
    {SignatureKind::File, exactPatternStore + 20722, 24, "Civil-1", RepairRoutine::None, 0, 0x00}, /* 936 */ \
    {SignatureKind::File, exactPatternStore + 20746, 24, "Civil_War-1", RepairRoutine::None, 0, 0x00}, /* 937 */ \
    {SignatureKind::File, exactPatternStore + 20770, 24, "CivilWar-1", RepairRoutine::None, 0, 0x00}, /* 938 */ \
    {SignatureKind::File, exactPatternStore + 20794, 24, "Cj-1", RepairRoutine::None, 0, 0x00}, /* 939 */ \
    {SignatureKind::File, exactPatternStore + 20818, 24, "Ck-1", RepairRoutine::None, 0, 0x00}, /* 940 */ \
    {SignatureKind::File, exactPatternStore + 20842, 24, "Click-2", RepairRoutine::None, 0, 0x00}, /* 941 */ \
    {SignatureKind::File, exactPatternStore + 20866, 24, "CLL-1", RepairRoutine::None, 0, 0x00}, /* 942 */ \
    {SignatureKind::File, exactPatternStore + 20890, 23, "Clock-2", RepairRoutine::None, 0, 0x00}, /* 943 */ \
    {SignatureKind::File, exactPatternStore + 20913, 24, "Clone-1", RepairRoutine::None, 0, 0x00}, /* 944 */ \
    {SignatureKind::File, exactPatternStore + 20937, 23, "CloneWar-1", RepairRoutine::None, 0, 0x00}, /* 945 */ \
    {SignatureKind::File, exactPatternStore + 20960, 24, "Clouds-1", RepairRoutine::None, 0, 0x00}, /* 946 */ \
    {SignatureKind::File, exactPatternStore + 20984, 24, "CLUSTER-1", RepairRoutine::None, 0, 0x00}, /* 947 */ \
    {SignatureKind::File, exactPatternStore + 21008, 24, "Cmnd-1", RepairRoutine::None, 0, 0x00}, /* 948 */ \
    {SignatureKind::File, exactPatternStore + 21032, 24, "CmosDead-1", RepairRoutine::None, 0, 0x00}, /* 949 */ \
    {SignatureKind::File, exactPatternStore + 21056, 24, "CmosDense-1", RepairRoutine::None, 0, 0x00}, /* 950 */ \
    {SignatureKind::File, exactPatternStore + 21080, 24, "Coca-1", RepairRoutine::None, 0, 0x00}, /* 951 */ \
    {SignatureKind::File, exactPatternStore + 21104, 16, "Coconut-1", RepairRoutine::None, 0, 0x00}, /* 952 */ \
    {SignatureKind::File, exactPatternStore + 21120, 24, "Coda-1", RepairRoutine::None, 0, 0x00}, /* 953 */ \
    {SignatureKind::File, exactPatternStore + 21144, 24, "Code-1", RepairRoutine::None, 0, 0x00}, /* 954 */ \
    {SignatureKind::File, exactPatternStore + 21168, 24, "CodeBreak-1", RepairRoutine::None, 0, 0x00}, /* 955 */ \
    {SignatureKind::File, exactPatternStore + 21192, 24, "CodeBreaker-1", RepairRoutine::None, 0, 0x00}, /* 956 */ \
    {SignatureKind::File, exactPatternStore + 21216, 21, "Codewar-3", RepairRoutine::None, 0, 0x00}, /* 957 */ \
    {SignatureKind::File, exactPatternStore + 21237, 21, "CodeZero-1", RepairRoutine::None, 0, 0x00}, /* 958 */ \
    {SignatureKind::File, exactPatternStore + 21258, 24, "Coffeshop-1", RepairRoutine::None, 0, 0x00}, /* 959 */ \
    {SignatureKind::File, exactPatternStore + 21282, 24, "ColDir-1", RepairRoutine::None, 0, 0x00}, /* 960 */ \
    {SignatureKind::File, exactPatternStore + 21306, 24, "ComBat-1", RepairRoutine::None, 0, 0x00}, /* 961 */ \
    {SignatureKind::File, exactPatternStore + 21330, 22, "Combi-1", RepairRoutine::None, 0, 0x00}, /* 962 */ \
    {SignatureKind::File, exactPatternStore + 21352, 24, "CommFix-1", RepairRoutine::None, 0, 0x00}, /* 963 */ \
    {SignatureKind::File, exactPatternStore + 21376, 24, "Communist-1", RepairRoutine::None, 0, 0x00}, /* 964 */ \
    {SignatureKind::File, exactPatternStore + 21400, 24, "Como-1", RepairRoutine::None, 0, 0x00}, /* 965 */ \
    {SignatureKind::File, exactPatternStore + 21424, 24, "Comp-1", RepairRoutine::None, 0, 0x00}, /* 966 */ \
    {SignatureKind::File, exactPatternStore + 21448, 24, "Companion-1", RepairRoutine::None, 0, 0x00}, /* 967 */ \
    {SignatureKind::File, exactPatternStore + 21472, 21, "Compiac-1", RepairRoutine::None, 0, 0x00}, /* 968 */ \
    {SignatureKind::File, exactPatternStore + 21493, 24, "Compiler-1", RepairRoutine::None, 0, 0x00}, /* 969 */ \
    {SignatureKind::File, exactPatternStore + 21517, 20, "Comsysexe-1", RepairRoutine::None, 0, 0x00}, /* 970 */ \
    {SignatureKind::File, exactPatternStore + 21537, 22, "Comvirus-1", RepairRoutine::None, 0, 0x00}, /* 971 */ \
    {SignatureKind::File, exactPatternStore + 21559, 24, "Comzone-1", RepairRoutine::None, 0, 0x00}, /* 972 */ \
    {SignatureKind::File, exactPatternStore + 21583, 24, "CONFIG-1", RepairRoutine::None, 0, 0x00}, /* 973 */ \
    {SignatureKind::File, exactPatternStore + 21607, 24, "Connie-1", RepairRoutine::None, 0, 0x00}, /* 974 */ \
    {SignatureKind::File, exactPatternStore + 21631, 24, "Consumed-1", RepairRoutine::None, 0, 0x00}, /* 975 */ \
    {SignatureKind::File, exactPatternStore + 21655, 24, "Conzouler-1", RepairRoutine::None, 0, 0x00}, /* 976 */ \
    {SignatureKind::File, exactPatternStore + 21679, 24, "CooNut-1", RepairRoutine::None, 0, 0x00}, /* 977 */ \
    {SignatureKind::File, exactPatternStore + 21703, 24, "Cop-1", RepairRoutine::None, 0, 0x00}, /* 978 */ \
    {SignatureKind::File, exactPatternStore + 21727, 21, "Copmpl-2", RepairRoutine::None, 0, 0x00}, /* 979 */ \
    {SignatureKind::File, exactPatternStore + 21748, 24, "CopyProtected-1", RepairRoutine::None, 0, 0x00}, /* 980 */ \
    {SignatureKind::File, exactPatternStore + 21772, 15, "Copyright-3", RepairRoutine::None, 0, 0x00}, /* 981 */ \
    {SignatureKind::File, exactPatternStore + 21787, 24, "Cordura-1", RepairRoutine::None, 0, 0x00}, /* 982 */ \
    {SignatureKind::File, exactPatternStore + 21811, 24, "Corea-1", RepairRoutine::None, 0, 0x00}, /* 983 */ \
    {SignatureKind::File, exactPatternStore + 21835, 24, "Corp-1", RepairRoutine::None, 0, 0x00}, /* 984 */ \
    {SignatureKind::File, exactPatternStore + 21859, 24, "Corplife-1", RepairRoutine::None, 0, 0x00}, /* 985 */ \
    {SignatureKind::File, exactPatternStore + 21883, 24, "Corporate-1", RepairRoutine::None, 0, 0x00}, /* 986 */ \
    {SignatureKind::File, exactPatternStore + 21907, 24, "Cosmin-1", RepairRoutine::None, 0, 0x00}, /* 987 */ \
    {SignatureKind::File, exactPatternStore + 21931, 21, "Costeau-1", RepairRoutine::None, 0, 0x00}, /* 988 */ \
    {SignatureKind::File, exactPatternStore + 21952, 24, "CountDown-1", RepairRoutine::None, 0, 0x00}, /* 989 */ \
    {SignatureKind::File, exactPatternStore + 21976, 24, "Cowboy-1", RepairRoutine::None, 0, 0x00}, /* 990 */ \
    {SignatureKind::File, exactPatternStore + 22000, 24, "Cpe-1", RepairRoutine::None, 0, 0x00}, /* 991 */ \
    {SignatureKind::File, exactPatternStore + 22024, 24, "CPP-1", RepairRoutine::None, 0, 0x00}, /* 992 */ \
    {SignatureKind::File, exactPatternStore + 22048, 23, "Cpw-1", RepairRoutine::None, 0, 0x00}, /* 993 */ \
    {SignatureKind::File, exactPatternStore + 22071, 23, "CPXK-1", RepairRoutine::None, 0, 0x00}, /* 994 */ \
    {SignatureKind::File, exactPatternStore + 22094, 16, "CrackerJack-1", RepairRoutine::None, 0, 0x00}, /* 995 */ \
    {SignatureKind::File, exactPatternStore + 22110, 24, "Crasher-1", RepairRoutine::None, 0, 0x00}, /* 996 */ \
    {SignatureKind::File, exactPatternStore + 22134, 24, "Crawen-1", RepairRoutine::None, 0, 0x00}, /* 997 */ \
    {SignatureKind::File, exactPatternStore + 22158, 15, "CrazyEddie-1", RepairRoutine::None, 0, 0x00}, /* 998 */ \
    {SignatureKind::File, exactPatternStore + 22173, 22, "CrazyImp-3", RepairRoutine::None, 0, 0x00}, /* 999 */ \
    {SignatureKind::File, exactPatternStore + 22195, 24, "CrazyOctober-1", RepairRoutine::None, 0, 0x00}, /* 1000 */ \
    {SignatureKind::File, exactPatternStore + 22219, 24, "Create-1", RepairRoutine::None, 0, 0x00}, /* 1001 */ \
    {SignatureKind::File, exactPatternStore + 22243, 16, "Crecs-1", RepairRoutine::None, 0, 0x00}, /* 1002 */ \
    {SignatureKind::File, exactPatternStore + 22259, 16, "Creeper-1", RepairRoutine::None, 0, 0x00}, /* 1003 */ \
    {SignatureKind::File, exactPatternStore + 22275, 24, "Crepate-1", RepairRoutine::None, 0, 0x00}, /* 1004 */ \
    {SignatureKind::File, exactPatternStore + 22299, 18, "Crew-1", RepairRoutine::None, 0, 0x00}, /* 1005 */ \
    {SignatureKind::File, exactPatternStore + 22317, 24, "CriminalWW-1", RepairRoutine::None, 0, 0x00}, /* 1006 */ \
    {SignatureKind::File, exactPatternStore + 22341, 24, "Critico-1", RepairRoutine::None, 0, 0x00}, /* 1007 */ \
    {SignatureKind::File, exactPatternStore + 22365, 23, "Critter-1", RepairRoutine::None, 0, 0x00}, /* 1008 */ \
    {SignatureKind::File, exactPatternStore + 22388, 24, "CRLC-1", RepairRoutine::None, 0, 0x00}, /* 1009 */ \
    {SignatureKind::File, exactPatternStore + 22412, 24, "Croatia-1", RepairRoutine::None, 0, 0x00}, /* 1010 */ \
    {SignatureKind::File, exactPatternStore + 22436, 24, "Croatia_II-1", RepairRoutine::None, 0, 0x00}, /* 1011 */ \
    {SignatureKind::File, exactPatternStore + 22460, 24, "Worm.Crock-1", RepairRoutine::None, 0, 0x00}, /* 1012 */ \
    {SignatureKind::File, exactPatternStore + 22484, 24, "Cruncher-1", RepairRoutine::None, 0, 0x00}, /* 1013 */ \
    {SignatureKind::File, exactPatternStore + 22508, 24, "Cruncher1-1", RepairRoutine::None, 0, 0x00}, /* 1014 */ \
    {SignatureKind::File, exactPatternStore + 22532, 24, "Cruncher2-1", RepairRoutine::None, 0, 0x00}, /* 1015 */ \
    {SignatureKind::File, exactPatternStore + 22556, 24, "Crusade-1", RepairRoutine::None, 0, 0x00}, /* 1016 */ \
    {SignatureKind::File, exactPatternStore + 22580, 24, "Crusher-1", RepairRoutine::None, 0, 0x00}, /* 1017 */ \
    {SignatureKind::File, exactPatternStore + 22604, 24, "Cruz-1", RepairRoutine::None, 0, 0x00}, /* 1018 */ \
    {SignatureKind::File, exactPatternStore + 22628, 24, "CryptMBR-1", RepairRoutine::None, 0, 0x00}, /* 1019 */ \
    {SignatureKind::File, exactPatternStore + 22652, 24, "Cryptor-1", RepairRoutine::None, 0, 0x00}, /* 1020 */ \
    {SignatureKind::File, exactPatternStore + 22676, 24, "CS-1", RepairRoutine::None, 0, 0x00}, /* 1021 */ \
    {SignatureKind::File, exactPatternStore + 22700, 14, "CSE-1", RepairRoutine::None, 0, 0x00}, /* 1022 */ \
    {SignatureKind::File, exactPatternStore + 22714, 24, "CSL-4", RepairRoutine::None, 0, 0x00}, /* 1023 */ \
    {SignatureKind::File, exactPatternStore + 22738, 24, "CTTY-2", RepairRoutine::None, 0, 0x00}, /* 1024 */ \
    {SignatureKind::File, exactPatternStore + 22762, 24, "CU-1", RepairRoutine::None, 0, 0x00}, /* 1025 */ \
    {SignatureKind::File, exactPatternStore + 22786, 24, "Cuareim-1", RepairRoutine::None, 0, 0x00}, /* 1026 */ \
    {SignatureKind::File, exactPatternStore + 22810, 24, "CureRus-1", RepairRoutine::None, 0, 0x00}, /* 1027 */ \
    {SignatureKind::File, exactPatternStore + 22834, 24, "Currar-1", RepairRoutine::None, 0, 0x00}, /* 1028 */ \
    {SignatureKind::File, exactPatternStore + 22858, 21, "CVC-1", RepairRoutine::None, 0, 0x00}, /* 1029 */ \
    {SignatureKind::File, exactPatternStore + 22879, 24, "CVME-1", RepairRoutine::None, 0, 0x00}, /* 1030 */ \
    {SignatureKind::File, exactPatternStore + 22903, 24, "Cybercid-1", RepairRoutine::None, 0, 0x00}, /* 1031 */ \
    {SignatureKind::File, exactPatternStore + 22927, 24, "Cybercide-1", RepairRoutine::None, 0, 0x00}, /* 1032 */ \
    {SignatureKind::File, exactPatternStore + 22951, 24, "Cyberloard-1", RepairRoutine::None, 0, 0x00}, /* 1033 */ \
    {SignatureKind::File, exactPatternStore + 22975, 24, "CyberShadow-1", RepairRoutine::None, 0, 0x00}, /* 1034 */ \
    {SignatureKind::File, exactPatternStore + 22999, 24, "Cybertec-1", RepairRoutine::None, 0, 0x00}, /* 1035 */ \
    {SignatureKind::File, exactPatternStore + 23023, 24, "CyberTech-3", RepairRoutine::None, 0, 0x00}, /* 1036 */ \
    {SignatureKind::File, exactPatternStore + 23047, 24, "CyberWarrior-1", RepairRoutine::None, 0, 0x00}, /* 1037 */ \
    {SignatureKind::File, exactPatternStore + 23071, 24, "Dad-1", RepairRoutine::None, 0, 0x00}, /* 1038 */ \
    {SignatureKind::File, exactPatternStore + 23095, 23, "DaDa-1", RepairRoutine::None, 0, 0x00}, /* 1039 */ \
    {SignatureKind::File, exactPatternStore + 23118, 23, "Dada_II-1", RepairRoutine::None, 0, 0x00}, /* 1040 */ \
    {SignatureKind::File, exactPatternStore + 23141, 24, "Daemaen-2", RepairRoutine::None, 0, 0x00}, /* 1041 */ \
    {SignatureKind::File, exactPatternStore + 23165, 24, "Dakuma-1", RepairRoutine::None, 0, 0x00}, /* 1042 */ \
    {SignatureKind::File, exactPatternStore + 23189, 24, "Dalian-1", RepairRoutine::None, 0, 0x00}, /* 1043 */ \
    {SignatureKind::File, exactPatternStore + 23213, 16, "Damage-1", RepairRoutine::None, 0, 0x00}, /* 1044 */ \
    {SignatureKind::File, exactPatternStore + 23229, 24, "DAME-1", RepairRoutine::None, 0, 0x00}, /* 1045 */ \
    {SignatureKind::File, exactPatternStore + 23253, 21, "Damned-1", RepairRoutine::None, 0, 0x00}, /* 1046 */ \
    {SignatureKind::File, exactPatternStore + 23274, 19, "Danish_Tiny-1", RepairRoutine::None, 0, 0x00}, /* 1047 */ \
    {SignatureKind::File, exactPatternStore + 23293, 22, "DanishTiny-1", RepairRoutine::None, 0, 0x00}, /* 1048 */ \
    {SignatureKind::File, exactPatternStore + 23315, 24, "Danny-1", RepairRoutine::None, 0, 0x00}, /* 1049 */ \
    {SignatureKind::File, exactPatternStore + 23339, 24, "Dante-1", RepairRoutine::None, 0, 0x00}, /* 1050 */ \
    {SignatureKind::File, exactPatternStore + 23363, 24, "DARK-1", RepairRoutine::None, 0, 0x00}, /* 1051 */ \
    {SignatureKind::File, exactPatternStore + 23387, 24, "DarkApoc-1", RepairRoutine::None, 0, 0x00}, /* 1052 */ \
    {SignatureKind::File, exactPatternStore + 23411, 24, "DarkApocalypse-1", RepairRoutine::None, 0, 0x00}, /* 1053 */ \
    {SignatureKind::File, exactPatternStore + 23435, 15, "Darklord-1", RepairRoutine::None, 0, 0x00}, /* 1054 */ \
    {SignatureKind::File, exactPatternStore + 23450, 24, "Darkray_II-1", RepairRoutine::None, 0, 0x00}, /* 1055 */ \
    {SignatureKind::File, exactPatternStore + 23474, 24, "DarkRevenge-1", RepairRoutine::None, 0, 0x00}, /* 1056 */ \
    {SignatureKind::File, exactPatternStore + 23498, 24, "DarkThoughts-1", RepairRoutine::None, 0, 0x00}, /* 1057 */ \
    {SignatureKind::File, exactPatternStore + 23522, 24, "Darth-1", RepairRoutine::None, 0, 0x00}, /* 1058 */ \
    {SignatureKind::File, exactPatternStore + 23546, 15, "DarthVader-1", RepairRoutine::None, 0, 0x00}, /* 1059 */ \
    {SignatureKind::File, exactPatternStore + 23561, 21, "Datalock-2", RepairRoutine::None, 0, 0x00}, /* 1060 */ \
    {SignatureKind::File, exactPatternStore + 23582, 24, "Dauq-3", RepairRoutine::None, 0, 0x00}, /* 1061 */ \
    {SignatureKind::File, exactPatternStore + 23606, 24, "Davis-1", RepairRoutine::None, 0, 0x00}, /* 1062 */ \
    {SignatureKind::File, exactPatternStore + 23630, 24, "Day-1", RepairRoutine::None, 0, 0x00}, /* 1063 */ \
    {SignatureKind::File, exactPatternStore + 23654, 24, "DBase-1", RepairRoutine::None, 0, 0x00}, /* 1064 */ \
    {SignatureKind::File, exactPatternStore + 23678, 24, "DBCE-1", RepairRoutine::None, 0, 0x00}, /* 1065 */ \
    {SignatureKind::File, exactPatternStore + 23702, 24, "DByte-1", RepairRoutine::None, 0, 0x00}, /* 1066 */ \
    {SignatureKind::File, exactPatternStore + 23726, 24, "Dead-1", RepairRoutine::None, 0, 0x00}, /* 1067 */ \
    {SignatureKind::File, exactPatternStore + 23750, 24, "DeadByte-1", RepairRoutine::None, 0, 0x00}, /* 1068 */ \
    {SignatureKind::File, exactPatternStore + 23774, 24, "DeadHead-1", RepairRoutine::None, 0, 0x00}, /* 1069 */ \
    {SignatureKind::File, exactPatternStore + 23798, 24, "Deadman-1", RepairRoutine::None, 0, 0x00}, /* 1070 */ \
    {SignatureKind::File, exactPatternStore + 23822, 24, "DeadTie-1", RepairRoutine::None, 0, 0x00}, /* 1071 */ \
    {SignatureKind::File, exactPatternStore + 23846, 24, "Death-3", RepairRoutine::None, 0, 0x00}, /* 1072 */ \
    {SignatureKind::File, exactPatternStore + 23870, 24, "DeathBoy-1", RepairRoutine::None, 0, 0x00}, /* 1073 */ \
    {SignatureKind::File, exactPatternStore + 23894, 24, "DeathDragon-1", RepairRoutine::None, 0, 0x00}, /* 1074 */ \
    {SignatureKind::File, exactPatternStore + 23918, 24, "Deathead-1", RepairRoutine::None, 0, 0x00}, /* 1075 */ \
    {SignatureKind::File, exactPatternStore + 23942, 22, "Deathrider-1", RepairRoutine::None, 0, 0x00}, /* 1076 */ \
    {SignatureKind::File, exactPatternStore + 23964, 24, "Debilas-1", RepairRoutine::None, 0, 0x00}, /* 1077 */ \
    {SignatureKind::File, exactPatternStore + 23988, 24, "DEC2086-1", RepairRoutine::None, 0, 0x00}, /* 1078 */ \
    {SignatureKind::File, exactPatternStore + 24012, 15, "December24th-1", RepairRoutine::None, 0, 0x00}, /* 1079 */ \
    {SignatureKind::File, exactPatternStore + 24027, 23, "Decide-1", RepairRoutine::None, 0, 0x00}, /* 1080 */ \
    {SignatureKind::File, exactPatternStore + 24050, 15, "Define-1", RepairRoutine::None, 0, 0x00}, /* 1081 */ \
    {SignatureKind::File, exactPatternStore + 24065, 24, "Defo-1", RepairRoutine::None, 0, 0x00}, /* 1082 */ \
    {SignatureKind::File, exactPatternStore + 24089, 24, "Dei-1", RepairRoutine::None, 0, 0x00}, /* 1083 */ \
    {SignatureKind::File, exactPatternStore + 24113, 24, "Deicide-1", RepairRoutine::None, 0, 0x00}, /* 1084 */ \
    {SignatureKind::File, exactPatternStore + 24137, 24, "DeicideTroj-1", RepairRoutine::None, 0, 0x00}, /* 1085 */ \
    {SignatureKind::File, exactPatternStore + 24161, 24, "Deimos-1", RepairRoutine::None, 0, 0x00}, /* 1086 */ \
    {SignatureKind::File, exactPatternStore + 24185, 23, "Deino-1", RepairRoutine::None, 0, 0x00}, /* 1087 */ \
    {SignatureKind::File, exactPatternStore + 24208, 24, "DelAutoexec-1", RepairRoutine::None, 0, 0x00}, /* 1088 */ \
    {SignatureKind::File, exactPatternStore + 24232, 24, "Deleter-1", RepairRoutine::None, 0, 0x00}, /* 1089 */ \
    {SignatureKind::File, exactPatternStore + 24256, 16, "DelFat-1", RepairRoutine::None, 0, 0x00}, /* 1090 */ \
    {SignatureKind::File, exactPatternStore + 24272, 24, "Delima-1", RepairRoutine::None, 0, 0x00}, /* 1091 */ \
    {SignatureKind::File, exactPatternStore + 24296, 24, "DelIosys-1", RepairRoutine::None, 0, 0x00}, /* 1092 */ \
    {SignatureKind::File, exactPatternStore + 24320, 24, "Dellosys-1", RepairRoutine::None, 0, 0x00}, /* 1093 */ \
    {SignatureKind::File, exactPatternStore + 24344, 24, "DelPar-1", RepairRoutine::None, 0, 0x00}, /* 1094 */ \
    {SignatureKind::File, exactPatternStore + 24368, 24, "DelPart-1", RepairRoutine::None, 0, 0x00}, /* 1095 */ \
    {SignatureKind::File, exactPatternStore + 24392, 24, "Delphine-1", RepairRoutine::None, 0, 0x00}, /* 1096 */ \
    {SignatureKind::File, exactPatternStore + 24416, 24, "DelStartup-1", RepairRoutine::None, 0, 0x00}, /* 1097 */ \
    {SignatureKind::File, exactPatternStore + 24440, 21, "Delta-1", RepairRoutine::None, 0, 0x00}, /* 1098 */ \
    {SignatureKind::File, exactPatternStore + 24461, 24, "Delta_II-1", RepairRoutine::None, 0, 0x00}, /* 1099 */ \
    {SignatureKind::File, exactPatternStore + 24485, 24, "Deltree-15", RepairRoutine::None, 0, 0x00}, /* 1100 */ \
    {SignatureKind::File, exactPatternStore + 24509, 24, "Delud-1", RepairRoutine::None, 0, 0x00}, /* 1101 */ \
    {SignatureKind::File, exactPatternStore + 24533, 24, "DelWindows-1", RepairRoutine::None, 0, 0x00}, /* 1102 */ \
    {SignatureKind::File, exactPatternStore + 24557, 25, "Delyrium-3", RepairRoutine::None, 0, 0x00}, /* 1103 */ \
    {SignatureKind::File, exactPatternStore + 24582, 24, "Demented-1", RepairRoutine::None, 0, 0x00}, /* 1104 */ \
    {SignatureKind::File, exactPatternStore + 24606, 24, "Demo-1", RepairRoutine::None, 0, 0x00}, /* 1105 */ \
    {SignatureKind::File, exactPatternStore + 24630, 24, "Democracy-1", RepairRoutine::None, 0, 0x00}, /* 1106 */ \
    {SignatureKind::File, exactPatternStore + 24654, 24, "DemoCrazy-1", RepairRoutine::None, 0, 0x00}, /* 1107 */ \
    {SignatureKind::File, exactPatternStore + 24678, 15, "Demon-1", RepairRoutine::None, 0, 0x00}, /* 1108 */ \
    {SignatureKind::File, exactPatternStore + 24693, 24, "Demon3b-5", RepairRoutine::None, 0, 0x00}, /* 1109 */ \
    {SignatureKind::File, exactPatternStore + 24717, 24, "Demonhyak-1", RepairRoutine::None, 0, 0x00}, /* 1110 */ \
    {SignatureKind::File, exactPatternStore + 24741, 21, "DemonhyakG-1", RepairRoutine::None, 0, 0x00}, /* 1111 */ \
    {SignatureKind::File, exactPatternStore + 24762, 24, "Demonia-1", RepairRoutine::None, 0, 0x00}, /* 1112 */ \
    {SignatureKind::File, exactPatternStore + 24786, 24, "Dennis-1", RepairRoutine::None, 0, 0x00}, /* 1113 */ \
    {SignatureKind::File, exactPatternStore + 24810, 24, "DenZuk-4", RepairRoutine::None, 0, 0x00}, /* 1114 */ \
    {SignatureKind::File, exactPatternStore + 24834, 24, "DerFnam-1", RepairRoutine::None, 0, 0x00}, /* 1115 */ \
    {SignatureKind::File, exactPatternStore + 24858, 24, "DerWolf-1", RepairRoutine::None, 0, 0x00}, /* 1116 */ \
    {SignatureKind::File, exactPatternStore + 24882, 21, "Destructor-1", RepairRoutine::None, 0, 0x00}, /* 1117 */ \
    {SignatureKind::File, exactPatternStore + 24903, 24, "Dev-1", RepairRoutine::None, 0, 0x00}, /* 1118 */ \
    {SignatureKind::File, exactPatternStore + 24927, 24, "DEV2000-1", RepairRoutine::None, 0, 0x00}, /* 1119 */ \
    {SignatureKind::File, exactPatternStore + 24951, 24, "Devastator-1", RepairRoutine::None, 0, 0x00}, /* 1120 */ \
    {SignatureKind::File, exactPatternStore + 24975, 20, "Deviant-1", RepairRoutine::None, 0, 0x00}, /* 1121 */ \
    {SignatureKind::File, exactPatternStore + 24995, 17, "DevilsDance-1", RepairRoutine::None, 0, 0x00}, /* 1122 */ \
    {SignatureKind::File, exactPatternStore + 25012, 24, "Devore-1", RepairRoutine::None, 0, 0x00}, /* 1123 */ \
    {SignatureKind::File, exactPatternStore + 25036, 14, "DEWDZ-1", RepairRoutine::None, 0, 0x00}, /* 1124 */ \
    {SignatureKind::File, exactPatternStore + 25050, 24, "Dex-1", RepairRoutine::None, 0, 0x00}, /* 1125 */ \
    {SignatureKind::File, exactPatternStore + 25074, 24, "DG-1", RepairRoutine::None, 0, 0x00}, /* 1126 */ \
    {SignatureKind::File, exactPatternStore + 25098, 24, "DHeart-1", RepairRoutine::None, 0, 0x00}, /* 1127 */ \
    {SignatureKind::File, exactPatternStore + 25122, 24, "Dialogos-1", RepairRoutine::None, 0, 0x00}, /* 1128 */ \
    {SignatureKind::File, exactPatternStore + 25146, 24, "Diamond-1", RepairRoutine::None, 0, 0x00}, /* 1129 */ \
    {SignatureKind::File, exactPatternStore + 25170, 24, "Dichotom-1", RepairRoutine::None, 0, 0x00}, /* 1130 */ \
    {SignatureKind::File, exactPatternStore + 25194, 24, "Dicker-1", RepairRoutine::None, 0, 0x00}, /* 1131 */ \
    {SignatureKind::File, exactPatternStore + 25218, 24, "Dictum-1", RepairRoutine::None, 0, 0x00}, /* 1132 */ \
    {SignatureKind::File, exactPatternStore + 25242, 24, "DIE-1", RepairRoutine::None, 0, 0x00}, /* 1133 */ \
    {SignatureKind::File, exactPatternStore + 25266, 22, "Dieg-1", RepairRoutine::None, 0, 0x00}, /* 1134 */ \
    {SignatureKind::File, exactPatternStore + 25288, 24, "Diga-1", RepairRoutine::None, 0, 0x00}, /* 1135 */ \
    {SignatureKind::File, exactPatternStore + 25312, 24, "Digger-1", RepairRoutine::None, 0, 0x00}, /* 1136 */ \
    {SignatureKind::File, exactPatternStore + 25336, 21, "DigitalParas-1", RepairRoutine::None, 0, 0x00}, /* 1137 */ \
    {SignatureKind::File, exactPatternStore + 25357, 24, "Dikshev-1", RepairRoutine::None, 0, 0x00}, /* 1138 */ \
    {SignatureKind::File, exactPatternStore + 25381, 21, "Dillinger-1", RepairRoutine::None, 0, 0x00}, /* 1139 */ \
    {SignatureKind::File, exactPatternStore + 25402, 16, "Dilo-2", RepairRoutine::None, 0, 0x00}, /* 1140 */ \
    {SignatureKind::File, exactPatternStore + 25418, 22, "Dima-1", RepairRoutine::None, 0, 0x00}, /* 1141 */ \
    {SignatureKind::File, exactPatternStore + 25440, 24, "Dina-2", RepairRoutine::None, 0, 0x00}, /* 1142 */ \
    {SignatureKind::File, exactPatternStore + 25464, 24, "Dipper-1", RepairRoutine::None, 0, 0x00}, /* 1143 */ \
    {SignatureKind::File, exactPatternStore + 25488, 24, "Worm.Dir-9", RepairRoutine::None, 0, 0x00}, /* 1144 */ \
    {SignatureKind::File, exactPatternStore + 25512, 24, "DirDropper-1", RepairRoutine::None, 0, 0x00}, /* 1145 */ \
    {SignatureKind::File, exactPatternStore + 25536, 24, "DirFiller-1", RepairRoutine::None, 0, 0x00}, /* 1146 */ \
    {SignatureKind::File, exactPatternStore + 25560, 24, "Dirty-1", RepairRoutine::None, 0, 0x00}, /* 1147 */ \
    {SignatureKind::File, exactPatternStore + 25584, 14, "Discom-1", RepairRoutine::None, 0, 0x00}, /* 1148 */ \
    {SignatureKind::File, exactPatternStore + 25598, 24, "DiskBoomer-1", RepairRoutine::None, 0, 0x00}, /* 1149 */ \
    {SignatureKind::File, exactPatternStore + 25622, 19, "DiskEraser-1", RepairRoutine::None, 0, 0x00}, /* 1150 */ \
    {SignatureKind::File, exactPatternStore + 25641, 16, "Diskjeb-1", RepairRoutine::None, 0, 0x00}, /* 1151 */ \
    {SignatureKind::File, exactPatternStore + 25657, 22, "Dith-1", RepairRoutine::None, 0, 0x00}, /* 1152 */ \
    {SignatureKind::File, exactPatternStore + 25679, 24, "DIW-1", RepairRoutine::None, 0, 0x00}, /* 1153 */ \
    {SignatureKind::File, exactPatternStore + 25703, 24, "DJengine-1", RepairRoutine::None, 0, 0x00}, /* 1154 */ \
    {SignatureKind::File, exactPatternStore + 25727, 24, "Djin-1", RepairRoutine::None, 0, 0x00}, /* 1155 */ \
    {SignatureKind::File, exactPatternStore + 25751, 24, "DL-1", RepairRoutine::None, 0, 0x00}, /* 1156 */ \
    {SignatureKind::File, exactPatternStore + 25775, 24, "Dlsu-1", RepairRoutine::None, 0, 0x00}, /* 1157 */ \
    {SignatureKind::File, exactPatternStore + 25799, 16, "DM-1", RepairRoutine::None, 0, 0x00}, /* 1158 */ \
    {SignatureKind::File, exactPatternStore + 25815, 24, "DMSETU-1", RepairRoutine::None, 0, 0x00}, /* 1159 */ \
    {SignatureKind::File, exactPatternStore + 25839, 24, "DMSetup-1", RepairRoutine::None, 0, 0x00}, /* 1160 */ \
    {SignatureKind::File, exactPatternStore + 25863, 24, "DN-1", RepairRoutine::None, 0, 0x00}, /* 1161 */ \
    {SignatureKind::File, exactPatternStore + 25887, 22, "Dnepr-1", RepairRoutine::None, 0, 0x00}, /* 1162 */ \
    {SignatureKind::File, exactPatternStore + 25909, 24, "Dobki-1", RepairRoutine::None, 0, 0x00}, /* 1163 */ \
    {SignatureKind::File, exactPatternStore + 25933, 23, "Dodo-1", RepairRoutine::None, 0, 0x00}, /* 1164 */ \
    {SignatureKind::File, exactPatternStore + 25956, 24, "Dolphin-1", RepairRoutine::None, 0, 0x00}, /* 1165 */ \
    {SignatureKind::File, exactPatternStore + 25980, 22, "Dome3-1", RepairRoutine::None, 0, 0x00}, /* 1166 */ \
    {SignatureKind::File, exactPatternStore + 26002, 24, "Donbass-1", RepairRoutine::None, 0, 0x00}, /* 1167 */ \
    {SignatureKind::File, exactPatternStore + 26026, 16, "Doodle-1", RepairRoutine::None, 0, 0x00}, /* 1168 */ \
    {SignatureKind::File, exactPatternStore + 26042, 20, "Doom-3", RepairRoutine::None, 0, 0x00}, /* 1169 */ \
    {SignatureKind::File, exactPatternStore + 26062, 24, "Dope-1", RepairRoutine::None, 0, 0x00}, /* 1170 */ \
    {SignatureKind::File, exactPatternStore + 26086, 24, "DOS-10", RepairRoutine::None, 0, 0x00}, /* 1171 */ \
    {SignatureKind::File, exactPatternStore + 26110, 24, "Dos7-1", RepairRoutine::None, 0, 0x00}, /* 1172 */ \
    {SignatureKind::File, exactPatternStore + 26134, 23, "Doshunte-1", RepairRoutine::None, 0, 0x00}, /* 1173 */ \
    {SignatureKind::File, exactPatternStore + 26157, 20, "DotKiller-1", RepairRoutine::None, 0, 0x00}, /* 1174 */ \
    {SignatureKind::File, exactPatternStore + 26177, 24, "Double-1", RepairRoutine::None, 0, 0x00}, /* 1175 */ \
    {SignatureKind::File, exactPatternStore + 26201, 24, "Doubleheart-1", RepairRoutine::None, 0, 0x00}, /* 1176 */ \
    {SignatureKind::File, exactPatternStore + 26225, 24, "Dowcipas-1", RepairRoutine::None, 0, 0x00}, /* 1177 */ \
    {SignatureKind::File, exactPatternStore + 26249, 24, "DPN-1", RepairRoutine::None, 0, 0x00}, /* 1178 */ \
    {SignatureKind::File, exactPatternStore + 26273, 24, "DR-1", RepairRoutine::None, 0, 0x00}, /* 1179 */ \
    {SignatureKind::File, exactPatternStore + 26297, 24, "Dracula-1", RepairRoutine::None, 0, 0x00}, /* 1180 */ \
    {SignatureKind::File, exactPatternStore + 26321, 21, "Dragon-2", RepairRoutine::None, 0, 0x00}, /* 1181 */ \
    {SignatureKind::File, exactPatternStore + 26342, 21, "DRap20-1", RepairRoutine::None, 0, 0x00}, /* 1182 */ \
    {SignatureKind::File, exactPatternStore + 26363, 24, "Draw-1", RepairRoutine::None, 0, 0x00}, /* 1183 */ \
    {SignatureKind::File, exactPatternStore + 26387, 24, "DRAZ1967-1", RepairRoutine::None, 0, 0x00}, /* 1184 */ \
    {SignatureKind::File, exactPatternStore + 26411, 24, "DrDemon-1", RepairRoutine::None, 0, 0x00}, /* 1185 */ \
    {SignatureKind::File, exactPatternStore + 26435, 24, "DrDoom-1", RepairRoutine::None, 0, 0x00}, /* 1186 */ \
    {SignatureKind::File, exactPatternStore + 26459, 20, "Dre-1", RepairRoutine::None, 0, 0x00}, /* 1187 */ \
    {SignatureKind::File, exactPatternStore + 26479, 24, "Dreamer-1", RepairRoutine::None, 0, 0x00}, /* 1188 */ \
    {SignatureKind::File, exactPatternStore + 26503, 24, "DrJohn-1", RepairRoutine::None, 0, 0x00}, /* 1189 */ \
    {SignatureKind::File, exactPatternStore + 26527, 24, "Dron-1", RepairRoutine::None, 0, 0x00}, /* 1190 */ \
    {SignatureKind::File, exactPatternStore + 26551, 16, "Dropper-1", RepairRoutine::None, 0, 0x00}, /* 1191 */ \
    {SignatureKind::File, exactPatternStore + 26567, 24, "Drug-1", RepairRoutine::None, 0, 0x00}, /* 1192 */ \
    {SignatureKind::File, exactPatternStore + 26591, 24, "Druid-1", RepairRoutine::None, 0, 0x00}, /* 1193 */ \
    {SignatureKind::File, exactPatternStore + 26615, 24, "Druid309-1", RepairRoutine::None, 0, 0x00}, /* 1194 */ \
    {SignatureKind::File, exactPatternStore + 26639, 24, "Drzip-1", RepairRoutine::None, 0, 0x00}, /* 1195 */ \
    {SignatureKind::File, exactPatternStore + 26663, 22, "DSA-1", RepairRoutine::None, 0, 0x00}, /* 1196 */ \
    {SignatureKind::File, exactPatternStore + 26685, 24, "DSCE-1", RepairRoutine::None, 0, 0x00}, /* 1197 */ \
    {SignatureKind::File, exactPatternStore + 26709, 24, "DSME-6", RepairRoutine::None, 0, 0x00}, /* 1198 */ \
    {SignatureKind::File, exactPatternStore + 26733, 24, "DSPDH-1", RepairRoutine::None, 0, 0x00}, /* 1199 */ \
    {SignatureKind::File, exactPatternStore + 26757, 21, "DST-1", RepairRoutine::None, 0, 0x00}, /* 1200 */ \
    {SignatureKind::File, exactPatternStore + 26778, 24, "DualGTM-1", RepairRoutine::None, 0, 0x00}, /* 1201 */ \
    {SignatureKind::File, exactPatternStore + 26802, 24, "Duke-9", RepairRoutine::None, 0, 0x00}, /* 1202 */ \
    {SignatureKind::File, exactPatternStore + 26826, 24, "Dumb-1", RepairRoutine::None, 0, 0x00}, /* 1203 */ \
    {SignatureKind::File, exactPatternStore + 26850, 24, "Dune-1", RepairRoutine::None, 0, 0x00}, /* 1204 */ \
    {SignatureKind::File, exactPatternStore + 26874, 24, "Dupl-1", RepairRoutine::None, 0, 0x00}, /* 1205 */ \
    {SignatureKind::File, exactPatternStore + 26898, 24, "Durell-1", RepairRoutine::None, 0, 0x00}, /* 1206 */ \
    {SignatureKind::File, exactPatternStore + 26922, 24, "Duriki-1", RepairRoutine::None, 0, 0x00}, /* 1207 */ \
    {SignatureKind::File, exactPatternStore + 26946, 24, "Dust-1", RepairRoutine::None, 0, 0x00}, /* 1208 */ \
    {SignatureKind::File, exactPatternStore + 26970, 16, "Dutch-1", RepairRoutine::None, 0, 0x00}, /* 1209 */ \
    {SignatureKind::File, exactPatternStore + 26986, 21, "Dutch124-1", RepairRoutine::None, 0, 0x00}, /* 1210 */ \
    {SignatureKind::File, exactPatternStore + 27007, 16, "Dutch_Tiny-2", RepairRoutine::None, 0, 0x00}, /* 1211 */ \
    {SignatureKind::File, exactPatternStore + 27023, 23, "DutchTiny-1", RepairRoutine::None, 0, 0x00}, /* 1212 */ \
    {SignatureKind::File, exactPatternStore + 27046, 24, "Duwende-1", RepairRoutine::None, 0, 0x00}, /* 1213 */ \
    {SignatureKind::File, exactPatternStore + 27070, 24, "DVA-1", RepairRoutine::None, 0, 0x00}, /* 1214 */ \
    {SignatureKind::File, exactPatternStore + 27094, 24, "DVCL-2", RepairRoutine::None, 0, 0x00}, /* 1215 */ \
    {SignatureKind::File, exactPatternStore + 27118, 22, "Dwbomk-1", RepairRoutine::None, 0, 0x00}, /* 1216 */ \
    {SignatureKind::File, exactPatternStore + 27140, 24, "Dy-1", RepairRoutine::None, 0, 0x00}, /* 1217 */ \
    {SignatureKind::File, exactPatternStore + 27164, 16, "Dyslexia-1", RepairRoutine::None, 0, 0x00}, /* 1218 */ \
    {SignatureKind::File, exactPatternStore + 27180, 24, "Dzino-1", RepairRoutine::None, 0, 0x00}, /* 1219 */ \
    {SignatureKind::File, exactPatternStore + 27204, 24, "E-1", RepairRoutine::None, 0, 0x00}, /* 1220 */ \
    {SignatureKind::File, exactPatternStore + 27228, 24, "E266-1", RepairRoutine::None, 0, 0x00}, /* 1221 */ \
    {SignatureKind::File, exactPatternStore + 27252, 24, "Eader-1", RepairRoutine::None, 0, 0x00}, /* 1222 */ \
    {SignatureKind::File, exactPatternStore + 27276, 24, "EAF-1", RepairRoutine::None, 0, 0x00}, /* 1223 */ \
    {SignatureKind::File, exactPatternStore + 27300, 24, "Ear-1", RepairRoutine::None, 0, 0x00}, /* 1224 */ \
    {SignatureKind::File, exactPatternStore + 27324, 24, "Easy-1", RepairRoutine::None, 0, 0x00}, /* 1225 */ \
    {SignatureKind::File, exactPatternStore + 27348, 24, "ECat-1", RepairRoutine::None, 0, 0x00}, /* 1226 */ \
    {SignatureKind::File, exactPatternStore + 27372, 24, "Ecw-1", RepairRoutine::None, 0, 0x00}, /* 1227 */ \
    {SignatureKind::File, exactPatternStore + 27396, 22, "Eddy-1", RepairRoutine::None, 0, 0x00}, /* 1228 */ \
    {SignatureKind::File, exactPatternStore + 27418, 24, "Edolan-1", RepairRoutine::None, 0, 0x00}, /* 1229 */ \
    {SignatureKind::File, exactPatternStore + 27442, 24, "EEM-1", RepairRoutine::None, 0, 0x00}, /* 1230 */ \
    {SignatureKind::File, exactPatternStore + 27466, 24, "Egg-1", RepairRoutine::None, 0, 0x00}, /* 1231 */ \
    {SignatureKind::File, exactPatternStore + 27490, 24, "Ehhehe-1", RepairRoutine::None, 0, 0x00}, /* 1232 */ \
    {SignatureKind::File, exactPatternStore + 27514, 23, "Einstein-1", RepairRoutine::None, 0, 0x00}, /* 1233 */ \
    {SignatureKind::File, exactPatternStore + 27537, 24, "Einvolk-1", RepairRoutine::None, 0, 0x00}, /* 1234 */ \
    {SignatureKind::File, exactPatternStore + 27561, 24, "Eka-1", RepairRoutine::None, 0, 0x00}, /* 1235 */ \
    {SignatureKind::File, exactPatternStore + 27585, 24, "Ekoterror-1", RepairRoutine::None, 0, 0x00}, /* 1236 */ \
    {SignatureKind::File, exactPatternStore + 27609, 24, "Elaine-1", RepairRoutine::None, 0, 0x00}, /* 1237 */ \
    {SignatureKind::File, exactPatternStore + 27633, 24, "ELCN-1", RepairRoutine::None, 0, 0x00}, /* 1238 */ \
    {SignatureKind::File, exactPatternStore + 27657, 24, "Elf-1", RepairRoutine::None, 0, 0x00}, /* 1239 */ \
    {SignatureKind::File, exactPatternStore + 27681, 24, "Elite-1", RepairRoutine::None, 0, 0x00}, /* 1240 */ \
    {SignatureKind::File, exactPatternStore + 27705, 24, "Eliza-1", RepairRoutine::None, 0, 0x00}, /* 1241 */ \
    {SignatureKind::File, exactPatternStore + 27729, 24, "Elmo-1", RepairRoutine::None, 0, 0x00}, /* 1242 */ \
    {SignatureKind::File, exactPatternStore + 27753, 24, "Elvira-1", RepairRoutine::None, 0, 0x00}, /* 1243 */ \
    {SignatureKind::File, exactPatternStore + 27777, 24, "Emanuela-1", RepairRoutine::None, 0, 0x00}, /* 1244 */ \
    {SignatureKind::File, exactPatternStore + 27801, 21, "Emas-1", RepairRoutine::None, 0, 0x00}, /* 1245 */ \
    {SignatureKind::File, exactPatternStore + 27822, 21, "EMF-1", RepairRoutine::None, 0, 0x00}, /* 1246 */ \
    {SignatureKind::File, exactPatternStore + 27843, 24, "Emhaka-1", RepairRoutine::None, 0, 0x00}, /* 1247 */ \
    {SignatureKind::File, exactPatternStore + 27867, 24, "Emmie-1", RepairRoutine::None, 0, 0x00}, /* 1248 */ \
    {SignatureKind::File, exactPatternStore + 27891, 22, "Emorph-1", RepairRoutine::None, 0, 0x00}, /* 1249 */ \
    {SignatureKind::File, exactPatternStore + 27913, 24, "Empire-1", RepairRoutine::None, 0, 0x00}, /* 1250 */ \
    {SignatureKind::File, exactPatternStore + 27937, 22, "EMS-1", RepairRoutine::None, 0, 0x00}, /* 1251 */ \
    {SignatureKind::File, exactPatternStore + 27959, 24, "Emulator-1", RepairRoutine::None, 0, 0x00}, /* 1252 */ \
    {SignatureKind::File, exactPatternStore + 27983, 24, "EndOf-1", RepairRoutine::None, 0, 0x00}, /* 1253 */ \
    {SignatureKind::File, exactPatternStore + 28007, 24, "Enemy-1", RepairRoutine::None, 0, 0x00}, /* 1254 */ \
    {SignatureKind::File, exactPatternStore + 28031, 24, "England-1", RepairRoutine::None, 0, 0x00}, /* 1255 */ \
    {SignatureKind::File, exactPatternStore + 28055, 16, "Enigma-1", RepairRoutine::None, 0, 0x00}, /* 1256 */ \
    {SignatureKind::File, exactPatternStore + 28071, 24, "Enimen-1", RepairRoutine::None, 0, 0x00}, /* 1257 */ \
    {SignatureKind::File, exactPatternStore + 28095, 24, "Enmity-1", RepairRoutine::None, 0, 0x00}, /* 1258 */ \
    {SignatureKind::File, exactPatternStore + 28119, 24, "EnolaGay-1", RepairRoutine::None, 0, 0x00}, /* 1259 */ \
    {SignatureKind::File, exactPatternStore + 28143, 24, "Enterprise-1", RepairRoutine::None, 0, 0x00}, /* 1260 */ \
    {SignatureKind::File, exactPatternStore + 28167, 25, "Entity-1", RepairRoutine::None, 0, 0x00}, /* 1261 */ \
    {SignatureKind::File, exactPatternStore + 28192, 24, "Enu-1", RepairRoutine::None, 0, 0x00}, /* 1262 */ \
    {SignatureKind::File, exactPatternStore + 28216, 24, "Eocb-1", RepairRoutine::None, 0, 0x00}, /* 1263 */ \
    {SignatureKind::File, exactPatternStore + 28240, 22, "Epsilon-1", RepairRoutine::None, 0, 0x00}, /* 1264 */ \
    {SignatureKind::File, exactPatternStore + 28262, 24, "Equals-1", RepairRoutine::None, 0, 0x00}, /* 1265 */ \
    {SignatureKind::File, exactPatternStore + 28286, 24, "Erase-1", RepairRoutine::None, 0, 0x00}, /* 1266 */ \
    {SignatureKind::File, exactPatternStore + 28310, 13, "Erase26-1", RepairRoutine::None, 0, 0x00}, /* 1267 */ \
    {SignatureKind::File, exactPatternStore + 28323, 25, "Erase_boot-1", RepairRoutine::None, 0, 0x00}, /* 1268 */ \
    {SignatureKind::File, exactPatternStore + 28348, 10, "EraseA-1", RepairRoutine::None, 0, 0x00}, /* 1269 */ \
    {SignatureKind::File, exactPatternStore + 28358, 24, "EraseBoot-1", RepairRoutine::None, 0, 0x00}, /* 1270 */ \
    {SignatureKind::File, exactPatternStore + 28382, 24, "EraseHD-1", RepairRoutine::None, 0, 0x00}, /* 1271 */ \
    {SignatureKind::File, exactPatternStore + 28406, 24, "EraseHDD-3", RepairRoutine::None, 0, 0x00}, /* 1272 */ \
    {SignatureKind::File, exactPatternStore + 28430, 24, "EraseMBR-1", RepairRoutine::None, 0, 0x00}, /* 1273 */ \
    {SignatureKind::File, exactPatternStore + 28454, 24, "ErasePT-1", RepairRoutine::None, 0, 0x00}, /* 1274 */ \
    {SignatureKind::File, exactPatternStore + 28478, 24, "Eraser-3", RepairRoutine::None, 0, 0x00}, /* 1275 */ \
    {SignatureKind::File, exactPatternStore + 28502, 24, "EraseTxt-1", RepairRoutine::None, 0, 0x00}, /* 1276 */ \
    {SignatureKind::File, exactPatternStore + 28526, 14, "Erasmus-1", RepairRoutine::None, 0, 0x00}, /* 1277 */ \
    {SignatureKind::File, exactPatternStore + 28540, 24, "Erdem-1", RepairRoutine::None, 0, 0x00}, /* 1278 */ \
    {SignatureKind::File, exactPatternStore + 28564, 24, "Erec-1", RepairRoutine::None, 0, 0x00}, /* 1279 */ \
    {SignatureKind::File, exactPatternStore + 28588, 24, "Eric-1", RepairRoutine::None, 0, 0x00}, /* 1280 */ \
    {SignatureKind::File, exactPatternStore + 28612, 24, "Erin-1", RepairRoutine::None, 0, 0x00}, /* 1281 */ \
    {SignatureKind::File, exactPatternStore + 28636, 23, "Error-1", RepairRoutine::None, 0, 0x00}, /* 1282 */ \
    {SignatureKind::File, exactPatternStore + 28659, 24, "ErrorInc-1", RepairRoutine::None, 0, 0x00}, /* 1283 */ \
    {SignatureKind::File, exactPatternStore + 28683, 24, "ErrorVirus-1", RepairRoutine::None, 0, 0x00}, /* 1284 */ \
    {SignatureKind::File, exactPatternStore + 28707, 24, "Escort-1", RepairRoutine::None, 0, 0x00}, /* 1285 */ \
    {SignatureKind::File, exactPatternStore + 28731, 21, "Esime-1", RepairRoutine::None, 0, 0x00}, /* 1286 */ \
    {SignatureKind::File, exactPatternStore + 28752, 24, "ESP-1", RepairRoutine::None, 0, 0x00}, /* 1287 */ \
    {SignatureKind::File, exactPatternStore + 28776, 24, "Espacio-1", RepairRoutine::None, 0, 0x00}, /* 1288 */ \
    {SignatureKind::File, exactPatternStore + 28800, 24, "Este-1", RepairRoutine::None, 0, 0x00}, /* 1289 */ \
    {SignatureKind::File, exactPatternStore + 28824, 21, "Estier-1", RepairRoutine::None, 0, 0x00}, /* 1290 */ \
    {SignatureKind::File, exactPatternStore + 28845, 24, "Eternity-1", RepairRoutine::None, 0, 0x00}, /* 1291 */ \
    {SignatureKind::File, exactPatternStore + 28869, 24, "Etop-1", RepairRoutine::None, 0, 0x00}, /* 1292 */ \
    {SignatureKind::File, exactPatternStore + 28893, 24, "Etr-1", RepairRoutine::None, 0, 0x00}, /* 1293 */ \
    {SignatureKind::File, exactPatternStore + 28917, 24, "Eumel-1", RepairRoutine::None, 0, 0x00}, /* 1294 */ \
    {SignatureKind::File, exactPatternStore + 28941, 21, "EUPM-1", RepairRoutine::None, 0, 0x00}, /* 1295 */ \
    {SignatureKind::File, exactPatternStore + 28962, 14, "Euro1992-1", RepairRoutine::None, 0, 0x00}, /* 1296 */ \
    {SignatureKind::File, exactPatternStore + 28976, 14, "Europe-1", RepairRoutine::None, 0, 0x00}, /* 1297 */ \
    {SignatureKind::File, exactPatternStore + 28990, 23, "Euskara-1", RepairRoutine::None, 0, 0x00}, /* 1298 */ \
    {SignatureKind::File, exactPatternStore + 29013, 24, "Evasor-1", RepairRoutine::None, 0, 0x00}, /* 1299 */ \
    {SignatureKind::File, exactPatternStore + 29037, 24, "EVC-1", RepairRoutine::None, 0, 0x00}, /* 1300 */ \
    {SignatureKind::File, exactPatternStore + 29061, 24, "Evgenich-1", RepairRoutine::None, 0, 0x00}, /* 1301 */ \
    {SignatureKind::File, exactPatternStore + 29085, 24, "Evil-1", RepairRoutine::None, 0, 0x00}, /* 1302 */ \
    {SignatureKind::File, exactPatternStore + 29109, 22, "EvilHomer-1", RepairRoutine::None, 0, 0x00}, /* 1303 */ \
    {SignatureKind::File, exactPatternStore + 29131, 24, "EVOL-1", RepairRoutine::None, 0, 0x00}, /* 1304 */ \
    {SignatureKind::File, exactPatternStore + 29155, 21, "Evul-1", RepairRoutine::None, 0, 0x00}, /* 1305 */ \
    {SignatureKind::File, exactPatternStore + 29176, 24, "Example-1", RepairRoutine::None, 0, 0x00}, /* 1306 */ \
    {SignatureKind::File, exactPatternStore + 29200, 24, "Excess-1", RepairRoutine::None, 0, 0x00}, /* 1307 */ \
    {SignatureKind::File, exactPatternStore + 29224, 24, "Exe-1", RepairRoutine::None, 0, 0x00}, /* 1308 */ \
    {SignatureKind::File, exactPatternStore + 29248, 24, "Exe2Win-1", RepairRoutine::None, 0, 0x00}, /* 1309 */ \
    {SignatureKind::File, exactPatternStore + 29272, 24, "Exec-1", RepairRoutine::None, 0, 0x00}, /* 1310 */ \
    {SignatureKind::File, exactPatternStore + 29296, 24, "Executioner-1", RepairRoutine::None, 0, 0x00}, /* 1311 */ \
    {SignatureKind::File, exactPatternStore + 29320, 24, "ExeHd-1", RepairRoutine::None, 0, 0x00}, /* 1312 */ \
    {SignatureKind::File, exactPatternStore + 29344, 24, "ExeHeader-1", RepairRoutine::None, 0, 0x00}, /* 1313 */ \
    {SignatureKind::File, exactPatternStore + 29368, 24, "Exile-1", RepairRoutine::None, 0, 0x00}, /* 1314 */ \
    {SignatureKind::File, exactPatternStore + 29392, 23, "Exorcist-1", RepairRoutine::None, 0, 0x00}, /* 1315 */ \
    {SignatureKind::File, exactPatternStore + 29415, 23, "Experiment-1", RepairRoutine::None, 0, 0x00}, /* 1316 */ \
    {SignatureKind::File, exactPatternStore + 29438, 24, "Experiments-1", RepairRoutine::None, 0, 0x00}, /* 1317 */ \
    {SignatureKind::File, exactPatternStore + 29462, 16, "Explorer-1", RepairRoutine::None, 0, 0x00}, /* 1318 */ \
    {SignatureKind::File, exactPatternStore + 29478, 21, "Explosion-1", RepairRoutine::None, 0, 0x00}, /* 1319 */ \
    {SignatureKind::File, exactPatternStore + 29499, 16, "Extasy-1", RepairRoutine::None, 0, 0x00}, /* 1320 */ \
    {SignatureKind::File, exactPatternStore + 29515, 15, "Exterminator-1", RepairRoutine::None, 0, 0x00}, /* 1321 */ \
    {SignatureKind::File, exactPatternStore + 29530, 16, "ExtermV-1", RepairRoutine::None, 0, 0x00}, /* 1322 */ \
    {SignatureKind::File, exactPatternStore + 29546, 14, "F-1", RepairRoutine::None, 0, 0x00}, /* 1323 */ \
    {SignatureKind::File, exactPatternStore + 29560, 16, "F3-1", RepairRoutine::None, 0, 0x00}, /* 1324 */ \
    {SignatureKind::File, exactPatternStore + 29576, 16, "F_word-1", RepairRoutine::None, 0, 0x00}, /* 1325 */ \
    {SignatureKind::File, exactPatternStore + 29592, 16, "Fab-1", RepairRoutine::None, 0, 0x00}, /* 1326 */ \
    {SignatureKind::File, exactPatternStore + 29608, 16, "Face-1", RepairRoutine::None, 0, 0x00}, /* 1327 */ \
    {SignatureKind::File, exactPatternStore + 29624, 16, "Fack-1", RepairRoutine::None, 0, 0x00}, /* 1328 */ \
    {SignatureKind::File, exactPatternStore + 29640, 16, "Faerie-1", RepairRoutine::None, 0, 0x00}, /* 1329 */ \
    {SignatureKind::File, exactPatternStore + 29656, 16, "Failure-1", RepairRoutine::None, 0, 0x00}, /* 1330 */ \
    {SignatureKind::File, exactPatternStore + 29672, 16, "Fair-1", RepairRoutine::None, 0, 0x00}, /* 1331 */ \
    {SignatureKind::File, exactPatternStore + 29688, 16, "FakeAV-104", RepairRoutine::None, 0, 0x00}, /* 1332 */ \
    {SignatureKind::File, exactPatternStore + 29704, 15, "FakeVirX-1", RepairRoutine::None, 0, 0x00}, /* 1333 */ \
    {SignatureKind::File, exactPatternStore + 29719, 16, "Fall-1", RepairRoutine::None, 0, 0x00}, /* 1334 */ \
    {SignatureKind::File, exactPatternStore + 29735, 16, "FallenAngel-1", RepairRoutine::None, 0, 0x00}, /* 1335 */ \
    {SignatureKind::File, exactPatternStore + 29751, 16, "Fanatik-1", RepairRoutine::None, 0, 0x00}, /* 1336 */ \
    {SignatureKind::File, exactPatternStore + 29767, 16, "Faod-1", RepairRoutine::None, 0, 0x00}, /* 1337 */ \
    {SignatureKind::File, exactPatternStore + 29783, 16, "Fasolo-1", RepairRoutine::None, 0, 0x00}, /* 1338 */ \
    {SignatureKind::File, exactPatternStore + 29799, 21, "Fatec-1", RepairRoutine::None, 0, 0x00}, /* 1339 */ \
    {SignatureKind::File, exactPatternStore + 29820, 16, "FatherVirus-1", RepairRoutine::None, 0, 0x00}, /* 1340 */ \
    {SignatureKind::File, exactPatternStore + 29836, 14, "FatherXmas-1", RepairRoutine::None, 0, 0x00}, /* 1341 */ \
    {SignatureKind::File, exactPatternStore + 29850, 16, "Faulkner-1", RepairRoutine::None, 0, 0x00}, /* 1342 */ \
    {SignatureKind::File, exactPatternStore + 29866, 16, "Fault-1", RepairRoutine::None, 0, 0x00}, /* 1343 */ \
    {SignatureKind::File, exactPatternStore + 29882, 16, "Faust-1", RepairRoutine::None, 0, 0x00}, /* 1344 */ \
    {SignatureKind::File, exactPatternStore + 29898, 16, "FaxFree-1", RepairRoutine::None, 0, 0x00}, /* 1345 */ \
    {SignatureKind::File, exactPatternStore + 29914, 16, "Fayte-1", RepairRoutine::None, 0, 0x00}, /* 1346 */ \
    {SignatureKind::File, exactPatternStore + 29930, 16, "FCruncher-1", RepairRoutine::None, 0, 0x00}, /* 1347 */ \
    {SignatureKind::File, exactPatternStore + 29946, 16, "Fear_staticsig-1", RepairRoutine::None, 0, 0x00}, /* 1348 */ \
    {SignatureKind::File, exactPatternStore + 29962, 16, "Feb-1", RepairRoutine::None, 0, 0x00}, /* 1349 */ \
    {SignatureKind::File, exactPatternStore + 29978, 23, "February12-1", RepairRoutine::None, 0, 0x00}, /* 1350 */ \
    {SignatureKind::File, exactPatternStore + 30001, 16, "Feeblemind-1", RepairRoutine::None, 0, 0x00}, /* 1351 */ \
    {SignatureKind::File, exactPatternStore + 30017, 22, "Feist-1", RepairRoutine::None, 0, 0x00}, /* 1352 */ \
    {SignatureKind::File, exactPatternStore + 30039, 16, "Felices-1", RepairRoutine::None, 0, 0x00}, /* 1353 */ \
    {SignatureKind::File, exactPatternStore + 30055, 16, "Feliz-1", RepairRoutine::None, 0, 0x00}, /* 1354 */ \
    {SignatureKind::File, exactPatternStore + 30071, 16, "Fewster-1", RepairRoutine::None, 0, 0x00}, /* 1355 */ \
    {SignatureKind::File, exactPatternStore + 30087, 16, "FF_Char-1", RepairRoutine::None, 0, 0x00}, /* 1356 */ \
    {SignatureKind::File, exactPatternStore + 30103, 16, "FFI-1", RepairRoutine::None, 0, 0x00}, /* 1357 */ \
    {SignatureKind::File, exactPatternStore + 30119, 16, "FGT-1", RepairRoutine::None, 0, 0x00}, /* 1358 */ \
    {SignatureKind::File, exactPatternStore + 30135, 16, "Fiber-1", RepairRoutine::None, 0, 0x00}, /* 1359 */ \
    {SignatureKind::File, exactPatternStore + 30151, 15, "Fich-1", RepairRoutine::None, 0, 0x00}, /* 1360 */ \
    {SignatureKind::File, exactPatternStore + 30166, 22, "Fich_V-1", RepairRoutine::None, 0, 0x00}, /* 1361 */ \
    {SignatureKind::File, exactPatternStore + 30188, 16, "Fichv-3", RepairRoutine::None, 0, 0x00}, /* 1362 */ \
    {SignatureKind::File, exactPatternStore + 30204, 16, "Ficknitz-1", RepairRoutine::None, 0, 0x00}, /* 1363 */ \
    {SignatureKind::File, exactPatternStore + 30220, 21, "Fifo-1", RepairRoutine::None, 0, 0x00}, /* 1364 */ \
    {SignatureKind::File, exactPatternStore + 30241, 16, "Filter-1", RepairRoutine::None, 0, 0x00}, /* 1365 */ \
    {SignatureKind::File, exactPatternStore + 30257, 16, "Find-2", RepairRoutine::None, 0, 0x00}, /* 1366 */ \
    {SignatureKind::File, exactPatternStore + 30273, 16, "FindMe-1", RepairRoutine::None, 0, 0x00}, /* 1367 */ \
    {SignatureKind::File, exactPatternStore + 30289, 15, "Fing-1", RepairRoutine::None, 0, 0x00}, /* 1368 */ \
    {SignatureKind::File, exactPatternStore + 30304, 16, "Fire-3", RepairRoutine::None, 0, 0x00}, /* 1369 */ \
    {SignatureKind::File, exactPatternStore + 30320, 16, "First-1", RepairRoutine::None, 0, 0x00}, /* 1370 */ \
    {SignatureKind::File, exactPatternStore + 30336, 16, "Firstling-1", RepairRoutine::None, 0, 0x00}, /* 1371 */ \
    {SignatureKind::File, exactPatternStore + 30352, 16, "Fis-1", RepairRoutine::None, 0, 0x00}, /* 1372 */ \
    {SignatureKind::File, exactPatternStore + 30368, 20, "Fish-1", RepairRoutine::None, 0, 0x00}, /* 1373 */ \
    {SignatureKind::File, exactPatternStore + 30388, 16, "Fish_damaged-1", RepairRoutine::None, 0, 0x00}, /* 1374 */ \
    {SignatureKind::File, exactPatternStore + 30404, 23, "Fisher-1", RepairRoutine::None, 0, 0x00}, /* 1375 */ \
    {SignatureKind::File, exactPatternStore + 30427, 16, "Fist-2", RepairRoutine::None, 0, 0x00}, /* 1376 */ \
    {SignatureKind::File, exactPatternStore + 30443, 16, "FITA-1", RepairRoutine::None, 0, 0x00}, /* 1377 */ \
    {SignatureKind::File, exactPatternStore + 30459, 16, "Five-1", RepairRoutine::None, 0, 0x00}, /* 1378 */ \
    {SignatureKind::File, exactPatternStore + 30475, 16, "Fivem-1", RepairRoutine::None, 0, 0x00}, /* 1379 */ \
    {SignatureKind::File, exactPatternStore + 30491, 16, "Fjud-1", RepairRoutine::None, 0, 0x00}, /* 1380 */ \
    {SignatureKind::File, exactPatternStore + 30507, 16, "Flaco-1", RepairRoutine::None, 0, 0x00}, /* 1381 */ \
    {SignatureKind::File, exactPatternStore + 30523, 16, "Flaggy-1", RepairRoutine::None, 0, 0x00}, /* 1382 */ \
    {SignatureKind::File, exactPatternStore + 30539, 16, "Flagyll-1", RepairRoutine::None, 0, 0x00}, /* 1383 */ \
    {SignatureKind::File, exactPatternStore + 30555, 15, "Flash-1", RepairRoutine::None, 0, 0x00}, /* 1384 */ \
    {SignatureKind::File, exactPatternStore + 30570, 16, "Flat-1", RepairRoutine::None, 0, 0x00}, /* 1385 */ \
    {SignatureKind::File, exactPatternStore + 30586, 16, "Flavour-1", RepairRoutine::None, 0, 0x00}, /* 1386 */ \
    {SignatureKind::File, exactPatternStore + 30602, 16, "Fletan-1", RepairRoutine::None, 0, 0x00}, /* 1387 */ \
    {SignatureKind::File, exactPatternStore + 30618, 16, "Fli2Mod-1", RepairRoutine::None, 0, 0x00}, /* 1388 */ \
    {SignatureKind::File, exactPatternStore + 30634, 19, "Flip-4", RepairRoutine::None, 0, 0x00}, /* 1389 */ \
    {SignatureKind::File, exactPatternStore + 30653, 16, "Flipflop-1", RepairRoutine::None, 0, 0x00}, /* 1390 */ \
    {SignatureKind::File, exactPatternStore + 30669, 16, "Flood-3", RepairRoutine::None, 0, 0x00}, /* 1391 */ \
    {SignatureKind::File, exactPatternStore + 30685, 16, "Flow-1", RepairRoutine::None, 0, 0x00}, /* 1392 */ \
    {SignatureKind::File, exactPatternStore + 30701, 23, "Flu-1", RepairRoutine::None, 0, 0x00}, /* 1393 */ \
    {SignatureKind::File, exactPatternStore + 30724, 18, "Flue-1", RepairRoutine::None, 0, 0x00}, /* 1394 */ \
    {SignatureKind::File, exactPatternStore + 30742, 16, "FNS-1", RepairRoutine::None, 0, 0x00}, /* 1395 */ \
    {SignatureKind::File, exactPatternStore + 30758, 16, "Fono-1", RepairRoutine::None, 0, 0x00}, /* 1396 */ \
    {SignatureKind::File, exactPatternStore + 30774, 16, "Forever-1", RepairRoutine::None, 0, 0x00}, /* 1397 */ \
    {SignatureKind::File, exactPatternStore + 30790, 16, "Formas-1", RepairRoutine::None, 0, 0x00}, /* 1398 */ \
    {SignatureKind::File, exactPatternStore + 30806, 16, "Format11-1", RepairRoutine::None, 0, 0x00}, /* 1399 */ \
    {SignatureKind::File, exactPatternStore + 30822, 16, "FormatA-2", RepairRoutine::None, 0, 0x00}, /* 1400 */ \
    {SignatureKind::File, exactPatternStore + 30838, 16, "FormatC-5", RepairRoutine::None, 0, 0x00}, /* 1401 */ \
    {SignatureKind::File, exactPatternStore + 30854, 16, "FormatCQU-2", RepairRoutine::None, 0, 0x00}, /* 1402 */ \
    {SignatureKind::File, exactPatternStore + 30870, 16, "FormatMBR-1", RepairRoutine::None, 0, 0x00}, /* 1403 */ \
    {SignatureKind::File, exactPatternStore + 30886, 16, "Fourres-1", RepairRoutine::None, 0, 0x00}, /* 1404 */ \
    {SignatureKind::File, exactPatternStore + 30902, 16, "Fowl-1", RepairRoutine::None, 0, 0x00}, /* 1405 */ \
    {SignatureKind::File, exactPatternStore + 30918, 16, "Foxi-1", RepairRoutine::None, 0, 0x00}, /* 1406 */ \
    {SignatureKind::File, exactPatternStore + 30934, 16, "FP-1", RepairRoutine::None, 0, 0x00}, /* 1407 */ \
    {SignatureKind::File, exactPatternStore + 30950, 16, "Fragment-1", RepairRoutine::None, 0, 0x00}, /* 1408 */ \
    {SignatureKind::File, exactPatternStore + 30966, 16, "France-1", RepairRoutine::None, 0, 0x00}, /* 1409 */ \
    {SignatureKind::File, exactPatternStore + 30982, 16, "Frankenstein-1", RepairRoutine::None, 0, 0x00}, /* 1410 */ \
    {SignatureKind::File, exactPatternStore + 30998, 16, "Fratz-1", RepairRoutine::None, 0, 0x00}, /* 1411 */ \
    {SignatureKind::File, exactPatternStore + 31014, 16, "Freak-1", RepairRoutine::None, 0, 0x00}, /* 1412 */ \
    {SignatureKind::File, exactPatternStore + 31030, 16, "Fred-1", RepairRoutine::None, 0, 0x00}, /* 1413 */ \
    {SignatureKind::File, exactPatternStore + 31046, 16, "Free-1", RepairRoutine::None, 0, 0x00}, /* 1414 */ \
    {SignatureKind::File, exactPatternStore + 31062, 16, "Freedom-1", RepairRoutine::None, 0, 0x00}, /* 1415 */ \
    {SignatureKind::File, exactPatternStore + 31078, 16, "Freemum-1", RepairRoutine::None, 0, 0x00}, /* 1416 */ \
    {SignatureKind::File, exactPatternStore + 31094, 16, "Freew-1", RepairRoutine::None, 0, 0x00}, /* 1417 */ \
    {SignatureKind::File, exactPatternStore + 31110, 16, "Freezer-1", RepairRoutine::None, 0, 0x00}, /* 1418 */ \
    {SignatureKind::File, exactPatternStore + 31126, 16, "FrereJacqu-1", RepairRoutine::None, 0, 0x00}, /* 1419 */ \
    {SignatureKind::File, exactPatternStore + 31142, 16, "Fricker-1", RepairRoutine::None, 0, 0x00}, /* 1420 */ \
    {SignatureKind::File, exactPatternStore + 31158, 16, "Fried-1", RepairRoutine::None, 0, 0x00}, /* 1421 */ \
    {SignatureKind::File, exactPatternStore + 31174, 16, "Friend-1", RepairRoutine::None, 0, 0x00}, /* 1422 */ \
    {SignatureKind::File, exactPatternStore + 31190, 16, "Frisk-1", RepairRoutine::None, 0, 0x00}, /* 1423 */ \
    {SignatureKind::File, exactPatternStore + 31206, 16, "Frizer-1", RepairRoutine::None, 0, 0x00}, /* 1424 */ \
    {SignatureKind::File, exactPatternStore + 31222, 16, "FrodoSoft-1", RepairRoutine::None, 0, 0x00}, /* 1425 */ \
    {SignatureKind::File, exactPatternStore + 31238, 16, "Froll-1", RepairRoutine::None, 0, 0x00}, /* 1426 */ \
    {SignatureKind::File, exactPatternStore + 31254, 16, "Fruit-2", RepairRoutine::None, 0, 0x00}, /* 1427 */ \
    {SignatureKind::File, exactPatternStore + 31270, 16, "Frz-1", RepairRoutine::None, 0, 0x00}, /* 1428 */ \
    {SignatureKind::File, exactPatternStore + 31286, 16, "FSN-1", RepairRoutine::None, 0, 0x00}, /* 1429 */ \
    {SignatureKind::File, exactPatternStore + 31302, 16, "FTBC-1", RepairRoutine::None, 0, 0x00}, /* 1430 */ \
    {SignatureKind::File, exactPatternStore + 31318, 16, "Fuga-1", RepairRoutine::None, 0, 0x00}, /* 1431 */ \
    {SignatureKind::File, exactPatternStore + 31334, 16, "Funeral-2", RepairRoutine::None, 0, 0x00}, /* 1432 */ \
    {SignatureKind::File, exactPatternStore + 31350, 16, "Funkware-1", RepairRoutine::None, 0, 0x00}, /* 1433 */ \
    {SignatureKind::File, exactPatternStore + 31366, 16, "Futhark-1", RepairRoutine::None, 0, 0x00}, /* 1434 */ \
    {SignatureKind::File, exactPatternStore + 31382, 16, "Future-1", RepairRoutine::None, 0, 0x00}, /* 1435 */ \
    {SignatureKind::File, exactPatternStore + 31398, 16, "FWord-1", RepairRoutine::None, 0, 0x00}, /* 1436 */ \
    {SignatureKind::File, exactPatternStore + 31414, 16, "G-1", RepairRoutine::None, 0, 0x00}, /* 1437 */ \
    {SignatureKind::File, exactPatternStore + 31430, 16, "G2-5", RepairRoutine::None, 0, 0x00}, /* 1438 */ \
    {SignatureKind::File, exactPatternStore + 31446, 16, "G2_based-1", RepairRoutine::None, 0, 0x00}, /* 1439 */ \
    {SignatureKind::File, exactPatternStore + 31462, 16, "G_Virus-1", RepairRoutine::None, 0, 0x00}, /* 1440 */ \
    {SignatureKind::File, exactPatternStore + 31478, 16, "Gabber-1", RepairRoutine::None, 0, 0x00}, /* 1441 */ \
    {SignatureKind::File, exactPatternStore + 31494, 16, "Gad-1", RepairRoutine::None, 0, 0x00}, /* 1442 */ \
    {SignatureKind::File, exactPatternStore + 31510, 16, "Galeocerdo-1", RepairRoutine::None, 0, 0x00}, /* 1443 */ \
    {SignatureKind::File, exactPatternStore + 31526, 16, "Galicia-1", RepairRoutine::None, 0, 0x00}, /* 1444 */ \
    {SignatureKind::File, exactPatternStore + 31542, 16, "Gallery-1", RepairRoutine::None, 0, 0x00}, /* 1445 */ \
    {SignatureKind::File, exactPatternStore + 31558, 16, "Galt-1", RepairRoutine::None, 0, 0x00}, /* 1446 */ \
    {SignatureKind::File, exactPatternStore + 31574, 16, "Galya-1", RepairRoutine::None, 0, 0x00}, /* 1447 */ \
    {SignatureKind::File, exactPatternStore + 31590, 16, "Game-1", RepairRoutine::None, 0, 0x00}, /* 1448 */ \
    {SignatureKind::File, exactPatternStore + 31606, 16, "Gandalf-1", RepairRoutine::None, 0, 0x00}, /* 1449 */ \
    {SignatureKind::File, exactPatternStore + 31622, 16, "Ganja-1", RepairRoutine::None, 0, 0x00}, /* 1450 */ \
    {SignatureKind::File, exactPatternStore + 31638, 16, "Garfio-1", RepairRoutine::None, 0, 0x00}, /* 1451 */ \
    {SignatureKind::File, exactPatternStore + 31654, 16, "Gateway-1", RepairRoutine::None, 0, 0x00}, /* 1452 */ \
    {SignatureKind::File, exactPatternStore + 31670, 16, "Gawenda-1", RepairRoutine::None, 0, 0x00}, /* 1453 */ \
    {SignatureKind::File, exactPatternStore + 31686, 16, "Gcae-1", RepairRoutine::None, 0, 0x00}, /* 1454 */ \
    {SignatureKind::File, exactPatternStore + 31702, 16, "GD-1", RepairRoutine::None, 0, 0x00}, /* 1455 */ \
    {SignatureKind::File, exactPatternStore + 31718, 16, "Gdynia-1", RepairRoutine::None, 0, 0x00}, /* 1456 */ \
    {SignatureKind::File, exactPatternStore + 31734, 16, "Geek-1", RepairRoutine::None, 0, 0x00}, /* 1457 */ \
    {SignatureKind::File, exactPatternStore + 31750, 16, "GeeZee-1", RepairRoutine::None, 0, 0x00}, /* 1458 */ \
    {SignatureKind::File, exactPatternStore + 31766, 16, "GeldWash-1", RepairRoutine::None, 0, 0x00}, /* 1459 */ \
    {SignatureKind::File, exactPatternStore + 31782, 16, "Gen-1", RepairRoutine::None, 0, 0x00}, /* 1460 */ \
    {SignatureKind::File, exactPatternStore + 31798, 16, "Gena-1", RepairRoutine::None, 0, 0x00}, /* 1461 */ \
    {SignatureKind::File, exactPatternStore + 31814, 16, "GenDrop-1", RepairRoutine::None, 0, 0x00}, /* 1462 */ \
    {SignatureKind::File, exactPatternStore + 31830, 16, "Gene-1", RepairRoutine::None, 0, 0x00}, /* 1463 */ \
    {SignatureKind::File, exactPatternStore + 31846, 16, "Genesis-1", RepairRoutine::None, 0, 0x00}, /* 1464 */ \
    {SignatureKind::File, exactPatternStore + 31862, 16, "Genius-1", RepairRoutine::None, 0, 0x00}, /* 1465 */ \
    {SignatureKind::File, exactPatternStore + 31878, 16, "Genocide-1", RepairRoutine::None, 0, 0x00}, /* 1466 */ \
    {SignatureKind::File, exactPatternStore + 31894, 16, "Gentry-1", RepairRoutine::None, 0, 0x00}, /* 1467 */ \
    {SignatureKind::File, exactPatternStore + 31910, 16, "GenVir-1", RepairRoutine::None, 0, 0x00}, /* 1468 */ \
    {SignatureKind::File, exactPatternStore + 31926, 16, "GenViroverwriting-1", RepairRoutine::None, 0, 0x00}, /* 1469 */ \
    {SignatureKind::File, exactPatternStore + 31942, 16, "GERD-1", RepairRoutine::None, 0, 0x00}, /* 1470 */ \
    {SignatureKind::File, exactPatternStore + 31958, 16, "Gerg-2", RepairRoutine::None, 0, 0x00}, /* 1471 */ \
    {SignatureKind::File, exactPatternStore + 31974, 16, "Gergana-2", RepairRoutine::None, 0, 0x00}, /* 1472 */ \
    {SignatureKind::File, exactPatternStore + 31990, 16, "Germ-1", RepairRoutine::None, 0, 0x00}, /* 1473 */ \
    {SignatureKind::File, exactPatternStore + 32006, 16, "Getit-1", RepairRoutine::None, 0, 0x00}, /* 1474 */ \
    {SignatureKind::File, exactPatternStore + 32022, 16, "Ghost-2", RepairRoutine::None, 0, 0x00}, /* 1475 */ \
    {SignatureKind::File, exactPatternStore + 32038, 16, "Gidra-1", RepairRoutine::None, 0, 0x00}, /* 1476 */ \
    {SignatureKind::File, exactPatternStore + 32054, 16, "Gift-1", RepairRoutine::None, 0, 0x00}, /* 1477 */ \
    {SignatureKind::File, exactPatternStore + 32070, 16, "Gimon-1", RepairRoutine::None, 0, 0x00}, /* 1478 */ \
    {SignatureKind::File, exactPatternStore + 32086, 16, "Gimp-1", RepairRoutine::None, 0, 0x00}, /* 1479 */ \
    {SignatureKind::File, exactPatternStore + 32102, 16, "Ginger-1", RepairRoutine::None, 0, 0x00}, /* 1480 */ \
    {SignatureKind::File, exactPatternStore + 32118, 16, "Gippo-1", RepairRoutine::None, 0, 0x00}, /* 1481 */ \
    {SignatureKind::File, exactPatternStore + 32134, 16, "Gipro-1", RepairRoutine::None, 0, 0x00}, /* 1482 */ \
    {SignatureKind::File, exactPatternStore + 32150, 16, "Girafe-1", RepairRoutine::None, 0, 0x00}, /* 1483 */ \
    {SignatureKind::File, exactPatternStore + 32166, 16, "Girl-1", RepairRoutine::None, 0, 0x00}, /* 1484 */ \
    {SignatureKind::File, exactPatternStore + 32182, 16, "Gisela-1", RepairRoutine::None, 0, 0x00}, /* 1485 */ \
    {SignatureKind::File, exactPatternStore + 32198, 16, "Glaurung-1", RepairRoutine::None, 0, 0x00}, /* 1486 */ \
    {SignatureKind::File, exactPatternStore + 32214, 16, "Glemp-1", RepairRoutine::None, 0, 0x00}, /* 1487 */ \
    {SignatureKind::File, exactPatternStore + 32230, 16, "Gliss-1", RepairRoutine::None, 0, 0x00}, /* 1488 */ \
    {SignatureKind::File, exactPatternStore + 32246, 16, "Globe-3", RepairRoutine::None, 0, 0x00}, /* 1489 */ \
    {SignatureKind::File, exactPatternStore + 32262, 16, "Glowa-1", RepairRoutine::None, 0, 0x00}, /* 1490 */ \
    {SignatureKind::File, exactPatternStore + 32278, 16, "Gluck-1", RepairRoutine::None, 0, 0x00}, /* 1491 */ \
    {SignatureKind::File, exactPatternStore + 32294, 16, "Glupak-1", RepairRoutine::None, 0, 0x00}, /* 1492 */ \
    {SignatureKind::File, exactPatternStore + 32310, 16, "Gly-1", RepairRoutine::None, 0, 0x00}, /* 1493 */ \
    {SignatureKind::File, exactPatternStore + 32326, 16, "Gobleen-1", RepairRoutine::None, 0, 0x00}, /* 1494 */ \
    {SignatureKind::File, exactPatternStore + 32342, 16, "Gobot-3", RepairRoutine::None, 0, 0x00}, /* 1495 */ \
    {SignatureKind::File, exactPatternStore + 32358, 16, "Goga-1", RepairRoutine::None, 0, 0x00}, /* 1496 */ \
    {SignatureKind::File, exactPatternStore + 32374, 16, "Gol-1", RepairRoutine::None, 0, 0x00}, /* 1497 */ \
    {SignatureKind::File, exactPatternStore + 32390, 16, "Goldbug-1", RepairRoutine::None, 0, 0x00}, /* 1498 */ \
    {SignatureKind::File, exactPatternStore + 32406, 16, "Golgi-1", RepairRoutine::None, 0, 0x00}, /* 1499 */ \
    {SignatureKind::File, exactPatternStore + 32422, 16, "Goma-1", RepairRoutine::None, 0, 0x00}, /* 1500 */ \
    {SignatureKind::File, exactPatternStore + 32438, 16, "Gonads-1", RepairRoutine::None, 0, 0x00}, /* 1501 */ \
    {SignatureKind::File, exactPatternStore + 32454, 16, "Gonzal-1", RepairRoutine::None, 0, 0x00}, /* 1502 */ \
    {SignatureKind::File, exactPatternStore + 32470, 16, "Goodluck-1", RepairRoutine::None, 0, 0x00}, /* 1503 */ \
    {SignatureKind::File, exactPatternStore + 32486, 16, "Goomba-1", RepairRoutine::None, 0, 0x00}, /* 1504 */ \
    {SignatureKind::File, exactPatternStore + 32502, 16, "Gorb-1", RepairRoutine::None, 0, 0x00}, /* 1505 */ \
    {SignatureKind::File, exactPatternStore + 32518, 16, "Gorinich-1", RepairRoutine::None, 0, 0x00}, /* 1506 */ \
    {SignatureKind::File, exactPatternStore + 32534, 16, "Gorlovka-1", RepairRoutine::None, 0, 0x00}, /* 1507 */ \
    {SignatureKind::File, exactPatternStore + 32550, 16, "Gosha-1", RepairRoutine::None, 0, 0x00}, /* 1508 */ \
    {SignatureKind::File, exactPatternStore + 32566, 16, "Gosia-1", RepairRoutine::None, 0, 0x00}, /* 1509 */ \
    {SignatureKind::File, exactPatternStore + 32582, 16, "Gotcha-1", RepairRoutine::None, 0, 0x00}, /* 1510 */ \
    {SignatureKind::File, exactPatternStore + 32598, 16, "Gothic-1", RepairRoutine::None, 0, 0x00}, /* 1511 */ \
    {SignatureKind::File, exactPatternStore + 32614, 16, "Gothmod-1", RepairRoutine::None, 0, 0x00}, /* 1512 */ \
    {SignatureKind::File, exactPatternStore + 32630, 16, "GP-1", RepairRoutine::None, 0, 0x00}, /* 1513 */ \
    {SignatureKind::File, exactPatternStore + 32646, 16, "GR-1", RepairRoutine::None, 0, 0x00}, /* 1514 */ \
    {SignatureKind::File, exactPatternStore + 32662, 16, "Grade-1", RepairRoutine::None, 0, 0x00}, /* 1515 */ \
    {SignatureKind::File, exactPatternStore + 32678, 16, "Grapje-2", RepairRoutine::None, 0, 0x00}, /* 1516 */ \
    {SignatureKind::File, exactPatternStore + 32694, 16, "Gratug-1", RepairRoutine::None, 0, 0x00}, /* 1517 */ \
    {SignatureKind::File, exactPatternStore + 32710, 16, "Greemlin-1", RepairRoutine::None, 0, 0x00}, /* 1518 */ \
    {SignatureKind::File, exactPatternStore + 32726, 16, "GreenBios-1", RepairRoutine::None, 0, 0x00}, /* 1519 */ \
    {SignatureKind::File, exactPatternStore + 32742, 16, "Greenie-1", RepairRoutine::None, 0, 0x00}, /* 1520 */ \
    {SignatureKind::File, exactPatternStore + 32758, 16, "Grither-3", RepairRoutine::None, 0, 0x00}, /* 1521 */ \
    {SignatureKind::File, exactPatternStore + 32774, 16, "Gro-1", RepairRoutine::None, 0, 0x00}, /* 1522 */ \
    {SignatureKind::File, exactPatternStore + 32790, 16, "Grodno-1", RepairRoutine::None, 0, 0x00}, /* 1523 */ \
    {SignatureKind::File, exactPatternStore + 32806, 16, "Grog-2", RepairRoutine::None, 0, 0x00}, /* 1524 */ \
    {SignatureKind::File, exactPatternStore + 32822, 16, "Grog_WildCards-1", RepairRoutine::None, 0, 0x00}, /* 1525 */ \
    {SignatureKind::File, exactPatternStore + 32838, 16, "Grosser-1", RepairRoutine::None, 0, 0x00}, /* 1526 */ \
    {SignatureKind::File, exactPatternStore + 32854, 16, "GrowingBlock-1", RepairRoutine::None, 0, 0x00}, /* 1527 */ \
    {SignatureKind::File, exactPatternStore + 32870, 16, "Grozny-3", RepairRoutine::None, 0, 0x00}, /* 1528 */ \
    {SignatureKind::File, exactPatternStore + 32886, 16, "Grunt-1", RepairRoutine::None, 0, 0x00}, /* 1529 */ \
    {SignatureKind::File, exactPatternStore + 32902, 16, "GS-1", RepairRoutine::None, 0, 0x00}, /* 1530 */ \
    {SignatureKind::File, exactPatternStore + 32918, 16, "Guben-1", RepairRoutine::None, 0, 0x00}, /* 1531 */ \
    {SignatureKind::File, exactPatternStore + 32934, 16, "Guevara-1", RepairRoutine::None, 0, 0x00}, /* 1532 */ \
    {SignatureKind::File, exactPatternStore + 32950, 16, "Gula-1", RepairRoutine::None, 0, 0x00}, /* 1533 */ \
    {SignatureKind::File, exactPatternStore + 32966, 16, "Gullich-1", RepairRoutine::None, 0, 0x00}, /* 1534 */ \
    {SignatureKind::File, exactPatternStore + 32982, 16, "Gummy-1", RepairRoutine::None, 0, 0x00}, /* 1535 */ \
    {SignatureKind::File, exactPatternStore + 32998, 16, "Gunia-1", RepairRoutine::None, 0, 0x00}, /* 1536 */ \
    {SignatureKind::File, exactPatternStore + 33014, 16, "Gunner-1", RepairRoutine::None, 0, 0x00}, /* 1537 */ \
    {SignatureKind::File, exactPatternStore + 33030, 16, "Guppy-1", RepairRoutine::None, 0, 0x00}, /* 1538 */ \
    {SignatureKind::File, exactPatternStore + 33046, 16, "Gusano-1", RepairRoutine::None, 0, 0x00}, /* 1539 */ \
    {SignatureKind::File, exactPatternStore + 33062, 16, "GV-1", RepairRoutine::None, 0, 0x00}, /* 1540 */ \
    {SignatureKind::File, exactPatternStore + 33078, 16, "Gyro-1", RepairRoutine::None, 0, 0x00}, /* 1541 */ \
    {SignatureKind::File, exactPatternStore + 33094, 16, "Gysium-1", RepairRoutine::None, 0, 0x00}, /* 1542 */ \
    {SignatureKind::File, exactPatternStore + 33110, 16, "H-2", RepairRoutine::None, 0, 0x00}, /* 1543 */ \
    {SignatureKind::File, exactPatternStore + 33126, 16, "H8-1", RepairRoutine::None, 0, 0x00}, /* 1544 */ \
    {SignatureKind::File, exactPatternStore + 33142, 16, "Hack-1", RepairRoutine::None, 0, 0x00}, /* 1545 */ \
    {SignatureKind::File, exactPatternStore + 33158, 16, "Hackarmy-10", RepairRoutine::None, 0, 0x00}, /* 1546 */ \
    {SignatureKind::File, exactPatternStore + 33174, 16, "Hacker-2", RepairRoutine::None, 0, 0x00}, /* 1547 */ \
    {SignatureKind::File, exactPatternStore + 33190, 16, "Hackin-1", RepairRoutine::None, 0, 0x00}, /* 1548 */ \
    {SignatureKind::File, exactPatternStore + 33206, 16, "HackMaster-1", RepairRoutine::None, 0, 0x00}, /* 1549 */ \
    {SignatureKind::File, exactPatternStore + 33222, 16, "Hadi-1", RepairRoutine::None, 0, 0x00}, /* 1550 */ \
    {SignatureKind::File, exactPatternStore + 33238, 16, "Hafen-1", RepairRoutine::None, 0, 0x00}, /* 1551 */ \
    {SignatureKind::File, exactPatternStore + 33254, 16, "Hafenstrasse-1", RepairRoutine::None, 0, 0x00}, /* 1552 */ \
    {SignatureKind::File, exactPatternStore + 33270, 16, "Hail-1", RepairRoutine::None, 0, 0x00}, /* 1553 */ \
    {SignatureKind::File, exactPatternStore + 33286, 16, "Hal-1", RepairRoutine::None, 0, 0x00}, /* 1554 */ \
    {SignatureKind::File, exactPatternStore + 33302, 16, "HAL_2862-1", RepairRoutine::None, 0, 0x00}, /* 1555 */ \
    {SignatureKind::File, exactPatternStore + 33318, 16, "Haldeman-1", RepairRoutine::None, 0, 0x00}, /* 1556 */ \
    {SignatureKind::File, exactPatternStore + 33334, 16, "Half-2", RepairRoutine::None, 0, 0x00}, /* 1557 */ \
    {SignatureKind::File, exactPatternStore + 33350, 16, "Halka-1", RepairRoutine::None, 0, 0x00}, /* 1558 */ \
    {SignatureKind::File, exactPatternStore + 33366, 16, "Hallo-1", RepairRoutine::None, 0, 0x00}, /* 1559 */ \
    {SignatureKind::File, exactPatternStore + 33382, 16, "Hammer-1", RepairRoutine::None, 0, 0x00}, /* 1560 */ \
    {SignatureKind::File, exactPatternStore + 33398, 16, "Hamster-1", RepairRoutine::None, 0, 0x00}, /* 1561 */ \
    {SignatureKind::File, exactPatternStore + 33414, 16, "Handy-1", RepairRoutine::None, 0, 0x00}, /* 1562 */ \
    {SignatureKind::File, exactPatternStore + 33430, 16, "Hannibal-1", RepairRoutine::None, 0, 0x00}, /* 1563 */ \
    {SignatureKind::File, exactPatternStore + 33446, 16, "Happinez-1", RepairRoutine::None, 0, 0x00}, /* 1564 */ \
    {SignatureKind::File, exactPatternStore + 33462, 16, "Happy-3", RepairRoutine::None, 0, 0x00}, /* 1565 */ \
    {SignatureKind::File, exactPatternStore + 33478, 16, "HappyMonday-2", RepairRoutine::None, 0, 0x00}, /* 1566 */ \
    {SignatureKind::File, exactPatternStore + 33494, 16, "HappyNewYear-3", RepairRoutine::None, 0, 0x00}, /* 1567 */ \
    {SignatureKind::File, exactPatternStore + 33510, 16, "Hare-1", RepairRoutine::None, 0, 0x00}, /* 1568 */ \
    {SignatureKind::File, exactPatternStore + 33526, 16, "Hate-1", RepairRoutine::None, 0, 0x00}, /* 1569 */ \
    {SignatureKind::File, exactPatternStore + 33542, 16, "Hates-1", RepairRoutine::None, 0, 0x00}, /* 1570 */ \
    {SignatureKind::File, exactPatternStore + 33558, 16, "Hatev-1", RepairRoutine::None, 0, 0x00}, /* 1571 */ \
    {SignatureKind::File, exactPatternStore + 33574, 16, "Haunt-1", RepairRoutine::None, 0, 0x00}, /* 1572 */ \
    {SignatureKind::File, exactPatternStore + 33590, 16, "Havjiva-1", RepairRoutine::None, 0, 0x00}, /* 1573 */ \
    {SignatureKind::File, exactPatternStore + 33606, 16, "Havoc-2", RepairRoutine::None, 0, 0x00}, /* 1574 */ \
    {SignatureKind::File, exactPatternStore + 33622, 16, "Hbr-1", RepairRoutine::None, 0, 0x00}, /* 1575 */ \
    {SignatureKind::File, exactPatternStore + 33638, 16, "HBT-1", RepairRoutine::None, 0, 0x00}, /* 1576 */ \
    {SignatureKind::File, exactPatternStore + 33654, 16, "Hburg-1", RepairRoutine::None, 0, 0x00}, /* 1577 */ \
    {SignatureKind::File, exactPatternStore + 33670, 16, "HBV-1", RepairRoutine::None, 0, 0x00}, /* 1578 */ \
    {SignatureKind::File, exactPatternStore + 33686, 16, "HD-1", RepairRoutine::None, 0, 0x00}, /* 1579 */ \
    {SignatureKind::File, exactPatternStore + 33702, 16, "HDKiller-2", RepairRoutine::None, 0, 0x00}, /* 1580 */ \
    {SignatureKind::File, exactPatternStore + 33718, 16, "Headache-1", RepairRoutine::None, 0, 0x00}, /* 1581 */ \
    {SignatureKind::File, exactPatternStore + 33734, 16, "Headless-1", RepairRoutine::None, 0, 0x00}, /* 1582 */ \
    {SignatureKind::File, exactPatternStore + 33750, 16, "Worm.Heather-1", RepairRoutine::None, 0, 0x00}, /* 1583 */ \
    {SignatureKind::File, exactPatternStore + 33766, 16, "Hector-1", RepairRoutine::None, 0, 0x00}, /* 1584 */ \
    {SignatureKind::File, exactPatternStore + 33782, 16, "Heeva-1", RepairRoutine::None, 0, 0x00}, /* 1585 */ \
    {SignatureKind::File, exactPatternStore + 33798, 16, "Heja-1", RepairRoutine::None, 0, 0x00}, /* 1586 */ \
    {SignatureKind::File, exactPatternStore + 33814, 16, "Helga-1", RepairRoutine::None, 0, 0x00}, /* 1587 */ \
    {SignatureKind::File, exactPatternStore + 33830, 16, "Helicopter-1", RepairRoutine::None, 0, 0x00}, /* 1588 */ \
    {SignatureKind::File, exactPatternStore + 33846, 16, "Hell-2", RepairRoutine::None, 0, 0x00}, /* 1589 */ \
    {SignatureKind::File, exactPatternStore + 33862, 16, "HellAwaits-1", RepairRoutine::None, 0, 0x00}, /* 1590 */ \
    {SignatureKind::File, exactPatternStore + 33878, 16, "Hellfire-1", RepairRoutine::None, 0, 0x00}, /* 1591 */ \
    {SignatureKind::File, exactPatternStore + 33894, 16, "Hellis-1", RepairRoutine::None, 0, 0x00}, /* 1592 */ \
    {SignatureKind::File, exactPatternStore + 33910, 16, "Hello-4", RepairRoutine::None, 0, 0x00}, /* 1593 */ \
    {SignatureKind::File, exactPatternStore + 33926, 16, "HelloBaby-1", RepairRoutine::None, 0, 0x00}, /* 1594 */ \
    {SignatureKind::File, exactPatternStore + 33942, 16, "HelloUser-1", RepairRoutine::None, 0, 0x00}, /* 1595 */ \
    {SignatureKind::File, exactPatternStore + 33958, 16, "Helloween-1", RepairRoutine::None, 0, 0x00}, /* 1596 */ \
    {SignatureKind::File, exactPatternStore + 33974, 16, "Helloy-1", RepairRoutine::None, 0, 0x00}, /* 1597 */ \
    {SignatureKind::File, exactPatternStore + 33990, 16, "HellRaizer-1", RepairRoutine::None, 0, 0x00}, /* 1598 */ \
    {SignatureKind::File, exactPatternStore + 34006, 16, "Hellspawn-1", RepairRoutine::None, 0, 0x00}, /* 1599 */ \
    {SignatureKind::File, exactPatternStore + 34022, 16, "Henon-1", RepairRoutine::None, 0, 0x00}, /* 1600 */ \
    {SignatureKind::File, exactPatternStore + 34038, 16, "Herb-1", RepairRoutine::None, 0, 0x00}, /* 1601 */ \
    {SignatureKind::File, exactPatternStore + 34054, 16, "Herman-1", RepairRoutine::None, 0, 0x00}, /* 1602 */ \
    {SignatureKind::File, exactPatternStore + 34070, 16, "Hermetica-1", RepairRoutine::None, 0, 0x00}, /* 1603 */ \
    {SignatureKind::File, exactPatternStore + 34086, 16, "Hexam-1", RepairRoutine::None, 0, 0x00}, /* 1604 */ \
    {SignatureKind::File, exactPatternStore + 34102, 16, "HexVir-1", RepairRoutine::None, 0, 0x00}, /* 1605 */ \
    {SignatureKind::File, exactPatternStore + 34118, 16, "HeyChris-1", RepairRoutine::None, 0, 0x00}, /* 1606 */ \
    {SignatureKind::File, exactPatternStore + 34134, 16, "HFR-1", RepairRoutine::None, 0, 0x00}, /* 1607 */ \
    {SignatureKind::File, exactPatternStore + 34150, 16, "HG-1", RepairRoutine::None, 0, 0x00}, /* 1608 */ \
    {SignatureKind::File, exactPatternStore + 34166, 16, "HH-1", RepairRoutine::None, 0, 0x00}, /* 1609 */ \
    {SignatureKind::File, exactPatternStore + 34182, 16, "HHH-2", RepairRoutine::None, 0, 0x00}, /* 1610 */ \
    {SignatureKind::File, exactPatternStore + 34198, 16, "HI-1", RepairRoutine::None, 0, 0x00}, /* 1611 */ \
    {SignatureKind::File, exactPatternStore + 34214, 16, "Hidembr-1", RepairRoutine::None, 0, 0x00}, /* 1612 */ \
    {SignatureKind::File, exactPatternStore + 34230, 16, "Hidenowt-3", RepairRoutine::None, 0, 0x00}, /* 1613 */ \
    {SignatureKind::File, exactPatternStore + 34246, 16, "Hip-1", RepairRoutine::None, 0, 0x00}, /* 1614 */ \
    {SignatureKind::File, exactPatternStore + 34262, 16, "Hiperion-1", RepairRoutine::None, 0, 0x00}, /* 1615 */ \
    {SignatureKind::File, exactPatternStore + 34278, 16, "Hipp-1", RepairRoutine::None, 0, 0x00}, /* 1616 */ \
    {SignatureKind::File, exactPatternStore + 34294, 16, "Hiroshima-1", RepairRoutine::None, 0, 0x00}, /* 1617 */ \
    {SignatureKind::File, exactPatternStore + 34310, 16, "Hitchcock-1", RepairRoutine::None, 0, 0x00}, /* 1618 */ \
    {SignatureKind::File, exactPatternStore + 34326, 16, "HIV-3", RepairRoutine::None, 0, 0x00}, /* 1619 */ \
    {SignatureKind::File, exactPatternStore + 34342, 16, "Hiwaga-1", RepairRoutine::None, 0, 0x00}, /* 1620 */ \
    {SignatureKind::File, exactPatternStore + 34358, 16, "HKill-1", RepairRoutine::None, 0, 0x00}, /* 1621 */ \
    {SignatureKind::File, exactPatternStore + 34374, 16, "Hmyr-1", RepairRoutine::None, 0, 0x00}, /* 1622 */ \
    {SignatureKind::File, exactPatternStore + 34390, 16, "HNY-1", RepairRoutine::None, 0, 0x00}, /* 1623 */ \
    {SignatureKind::File, exactPatternStore + 34406, 16, "Hob-1", RepairRoutine::None, 0, 0x00}, /* 1624 */ \
    {SignatureKind::File, exactPatternStore + 34422, 16, "Holiday-1", RepairRoutine::None, 0, 0x00}, /* 1625 */ \
    {SignatureKind::File, exactPatternStore + 34438, 16, "Holo-3", RepairRoutine::None, 0, 0x00}, /* 1626 */ \
    {SignatureKind::File, exactPatternStore + 34454, 16, "Holocast-1", RepairRoutine::None, 0, 0x00}, /* 1627 */ \
    {SignatureKind::File, exactPatternStore + 34470, 16, "Homecoming-1", RepairRoutine::None, 0, 0x00}, /* 1628 */ \
    {SignatureKind::File, exactPatternStore + 34486, 16, "HOMER-1", RepairRoutine::None, 0, 0x00}, /* 1629 */ \
    {SignatureKind::File, exactPatternStore + 34502, 16, "Honey-1", RepairRoutine::None, 0, 0x00}, /* 1630 */ \
    {SignatureKind::File, exactPatternStore + 34518, 16, "HongKang-1", RepairRoutine::None, 0, 0x00}, /* 1631 */ \
    {SignatureKind::File, exactPatternStore + 34534, 16, "Hooks-1", RepairRoutine::None, 0, 0x00}, /* 1632 */ \
    {SignatureKind::File, exactPatternStore + 34550, 16, "Horns-1", RepairRoutine::None, 0, 0x00}, /* 1633 */ \
    {SignatureKind::File, exactPatternStore + 34566, 16, "Horny-1", RepairRoutine::None, 0, 0x00}, /* 1634 */ \
    {SignatureKind::File, exactPatternStore + 34582, 16, "Howard-1", RepairRoutine::None, 0, 0x00}, /* 1635 */ \
    {SignatureKind::File, exactPatternStore + 34598, 16, "HS-1", RepairRoutine::None, 0, 0x00}, /* 1636 */ \
    {SignatureKind::File, exactPatternStore + 34614, 16, "HtTM-1", RepairRoutine::None, 0, 0x00}, /* 1637 */ \
    {SignatureKind::File, exactPatternStore + 34630, 16, "Hue-1", RepairRoutine::None, 0, 0x00}, /* 1638 */ \
    {SignatureKind::File, exactPatternStore + 34646, 16, "Huerta-1", RepairRoutine::None, 0, 0x00}, /* 1639 */ \
    {SignatureKind::File, exactPatternStore + 34662, 16, "Hungarian-1", RepairRoutine::None, 0, 0x00}, /* 1640 */ \
    {SignatureKind::File, exactPatternStore + 34678, 16, "Hungry-1", RepairRoutine::None, 0, 0x00}, /* 1641 */ \
    {SignatureKind::File, exactPatternStore + 34694, 16, "HV-1", RepairRoutine::None, 0, 0x00}, /* 1642 */ \
    {SignatureKind::File, exactPatternStore + 34710, 16, "Hwang-1", RepairRoutine::None, 0, 0x00}, /* 1643 */ \
    {SignatureKind::File, exactPatternStore + 34726, 16, "HXH-1", RepairRoutine::None, 0, 0x00}, /* 1644 */ \
    {SignatureKind::File, exactPatternStore + 34742, 16, "Hybryd-1", RepairRoutine::None, 0, 0x00}, /* 1645 */ \
    {SignatureKind::File, exactPatternStore + 34758, 16, "Hydra-1", RepairRoutine::None, 0, 0x00}, /* 1646 */ \
    {SignatureKind::File, exactPatternStore + 34774, 16, "Hymn-1", RepairRoutine::None, 0, 0x00}, /* 1647 */ \
    {SignatureKind::File, exactPatternStore + 34790, 16, "Hypnotiser-1", RepairRoutine::None, 0, 0x00}, /* 1648 */ \
    {SignatureKind::File, exactPatternStore + 34806, 16, "Hysterya-1", RepairRoutine::None, 0, 0x00}, /* 1649 */ \
    {SignatureKind::File, exactPatternStore + 34822, 16, "I13-1", RepairRoutine::None, 0, 0x00}, /* 1650 */ \
    {SignatureKind::File, exactPatternStore + 34838, 16, "I_Love_Dos-1", RepairRoutine::None, 0, 0x00}, /* 1651 */ \
    {SignatureKind::File, exactPatternStore + 34854, 16, "IAM-1", RepairRoutine::None, 0, 0x00}, /* 1652 */ \
    {SignatureKind::File, exactPatternStore + 34870, 16, "IATD-1", RepairRoutine::None, 0, 0x00}, /* 1653 */ \
    {SignatureKind::File, exactPatternStore + 34886, 16, "Iblis-1", RepairRoutine::None, 0, 0x00}, /* 1654 */ \
    {SignatureKind::File, exactPatternStore + 34902, 16, "ICE-1", RepairRoutine::None, 0, 0x00}, /* 1655 */ \
    {SignatureKind::File, exactPatternStore + 34918, 16, "IceCream-1", RepairRoutine::None, 0, 0x00}, /* 1656 */ \
    {SignatureKind::File, exactPatternStore + 34934, 16, "Icelandic-1", RepairRoutine::None, 0, 0x00}, /* 1657 */ \
    {SignatureKind::File, exactPatternStore + 34950, 16, "Ichthum-1", RepairRoutine::None, 0, 0x00}, /* 1658 */ \
    {SignatureKind::File, exactPatternStore + 34966, 16, "Icon-1", RepairRoutine::None, 0, 0x00}, /* 1659 */ \
    {SignatureKind::File, exactPatternStore + 34982, 16, "ID-1", RepairRoutine::None, 0, 0x00}, /* 1660 */ \
    {SignatureKind::File, exactPatternStore + 34998, 16, "Ida-1", RepairRoutine::None, 0, 0x00}, /* 1661 */ \
    {SignatureKind::File, exactPatternStore + 35014, 16, "Idier-1", RepairRoutine::None, 0, 0x00}, /* 1662 */ \
    {SignatureKind::File, exactPatternStore + 35030, 16, "Idiot-1", RepairRoutine::None, 0, 0x00}, /* 1663 */ \
    {SignatureKind::File, exactPatternStore + 35046, 16, "Ieronim-2", RepairRoutine::None, 0, 0x00}, /* 1664 */ \
    {SignatureKind::File, exactPatternStore + 35062, 16, "Iet-1", RepairRoutine::None, 0, 0x00}, /* 1665 */ \
    {SignatureKind::File, exactPatternStore + 35078, 16, "Ifor-1", RepairRoutine::None, 0, 0x00}, /* 1666 */ \
    {SignatureKind::File, exactPatternStore + 35094, 16, "Ighty-1", RepairRoutine::None, 0, 0x00}, /* 1667 */ \
    {SignatureKind::File, exactPatternStore + 35110, 16, "Ilefthome-1", RepairRoutine::None, 0, 0x00}, /* 1668 */ \
    {SignatureKind::File, exactPatternStore + 35126, 16, "ILONA-1", RepairRoutine::None, 0, 0x00}, /* 1669 */ \
    {SignatureKind::File, exactPatternStore + 35142, 16, "IMI-1", RepairRoutine::None, 0, 0x00}, /* 1670 */ \
    {SignatureKind::File, exactPatternStore + 35158, 16, "Immigran-1", RepairRoutine::None, 0, 0x00}, /* 1671 */ \
    {SignatureKind::File, exactPatternStore + 35174, 16, "Immortal-1", RepairRoutine::None, 0, 0x00}, /* 1672 */ \
    {SignatureKind::File, exactPatternStore + 35190, 16, "Immune-1", RepairRoutine::None, 0, 0x00}, /* 1673 */ \
    {SignatureKind::File, exactPatternStore + 35206, 16, "Inaw-1", RepairRoutine::None, 0, 0x00}, /* 1674 */ \
    {SignatureKind::File, exactPatternStore + 35222, 16, "Inch-1", RepairRoutine::None, 0, 0x00}, /* 1675 */ \
    {SignatureKind::File, exactPatternStore + 35238, 16, "Incubus-1", RepairRoutine::None, 0, 0x00}, /* 1676 */ \
    {SignatureKind::File, exactPatternStore + 35254, 16, "IndepDay-1", RepairRoutine::None, 0, 0x00}, /* 1677 */ \
    {SignatureKind::File, exactPatternStore + 35270, 16, "Industrial-1", RepairRoutine::None, 0, 0x00}, /* 1678 */ \
    {SignatureKind::File, exactPatternStore + 35286, 16, "Infector-1", RepairRoutine::None, 0, 0x00}, /* 1679 */ \
    {SignatureKind::File, exactPatternStore + 35302, 16, "Influenza-1", RepairRoutine::None, 0, 0x00}, /* 1680 */ \
    {SignatureKind::File, exactPatternStore + 35318, 16, "Worm.Info-5", RepairRoutine::None, 0, 0x00}, /* 1681 */ \
    {SignatureKind::File, exactPatternStore + 35334, 16, "Inopem-1", RepairRoutine::None, 0, 0x00}, /* 1682 */ \
    {SignatureKind::File, exactPatternStore + 35350, 16, "Insane-3", RepairRoutine::None, 0, 0x00}, /* 1683 */ \
    {SignatureKind::File, exactPatternStore + 35366, 16, "Insert-1", RepairRoutine::None, 0, 0x00}, /* 1684 */ \
    {SignatureKind::File, exactPatternStore + 35382, 16, "Inside-1", RepairRoutine::None, 0, 0x00}, /* 1685 */ \
    {SignatureKind::File, exactPatternStore + 35398, 16, "INT-1", RepairRoutine::None, 0, 0x00}, /* 1686 */ \
    {SignatureKind::File, exactPatternStore + 35414, 16, "Int12-1", RepairRoutine::None, 0, 0x00}, /* 1687 */ \
    {SignatureKind::File, exactPatternStore + 35430, 16, "INT13-1", RepairRoutine::None, 0, 0x00}, /* 1688 */ \
    {SignatureKind::File, exactPatternStore + 35446, 16, "Int19-1", RepairRoutine::None, 0, 0x00}, /* 1689 */ \
    {SignatureKind::File, exactPatternStore + 35462, 16, "Int86-1", RepairRoutine::None, 0, 0x00}, /* 1690 */ \
    {SignatureKind::File, exactPatternStore + 35478, 16, "IntBiohazard-1", RepairRoutine::None, 0, 0x00}, /* 1691 */ \
    {SignatureKind::File, exactPatternStore + 35494, 16, "IntendDruid-1", RepairRoutine::None, 0, 0x00}, /* 1692 */ \
    {SignatureKind::File, exactPatternStore + 35510, 16, "Intended-1", RepairRoutine::None, 0, 0x00}, /* 1693 */ \
    {SignatureKind::File, exactPatternStore + 35526, 16, "IntendedBBFF-1", RepairRoutine::None, 0, 0x00}, /* 1694 */ \
    {SignatureKind::File, exactPatternStore + 35542, 16, "Interceptor-2", RepairRoutine::None, 0, 0x00}, /* 1695 */ \
    {SignatureKind::File, exactPatternStore + 35558, 16, "IntFF-1", RepairRoutine::None, 0, 0x00}, /* 1696 */ \
    {SignatureKind::File, exactPatternStore + 35574, 16, "IntLock-1", RepairRoutine::None, 0, 0x00}, /* 1697 */ \
    {SignatureKind::File, exactPatternStore + 35590, 16, "IntMaster-1", RepairRoutine::None, 0, 0x00}, /* 1698 */ \
    {SignatureKind::File, exactPatternStore + 35606, 16, "Into-1", RepairRoutine::None, 0, 0x00}, /* 1699 */ \
    {SignatureKind::File, exactPatternStore + 35622, 16, "IntOv-1", RepairRoutine::None, 0, 0x00}, /* 1700 */ \
    {SignatureKind::File, exactPatternStore + 35638, 16, "Intruder-1", RepairRoutine::None, 0, 0x00}, /* 1701 */ \
    {SignatureKind::File, exactPatternStore + 35654, 16, "IntTrivialWe-1", RepairRoutine::None, 0, 0x00}, /* 1702 */ \
    {SignatureKind::File, exactPatternStore + 35670, 16, "Invader-4", RepairRoutine::None, 0, 0x00}, /* 1703 */ \
    {SignatureKind::File, exactPatternStore + 35686, 16, "InvisibleEvil-1", RepairRoutine::None, 0, 0x00}, /* 1704 */ \
    {SignatureKind::File, exactPatternStore + 35702, 16, "Invol-4", RepairRoutine::None, 0, 0x00}, /* 1705 */ \
    {SignatureKind::File, exactPatternStore + 35718, 16, "Iosys-1", RepairRoutine::None, 0, 0x00}, /* 1706 */ \
    {SignatureKind::File, exactPatternStore + 35734, 16, "Iotm-1", RepairRoutine::None, 0, 0x00}, /* 1707 */ \
    {SignatureKind::File, exactPatternStore + 35750, 16, "Iper-1", RepairRoutine::None, 0, 0x00}, /* 1708 */ \
    {SignatureKind::File, exactPatternStore + 35766, 16, "Iron-1", RepairRoutine::None, 0, 0x00}, /* 1709 */ \
    {SignatureKind::File, exactPatternStore + 35782, 16, "IronMaiden-2", RepairRoutine::None, 0, 0x00}, /* 1710 */ \
    {SignatureKind::File, exactPatternStore + 35798, 16, "Isei-1", RepairRoutine::None, 0, 0x00}, /* 1711 */ \
    {SignatureKind::File, exactPatternStore + 35814, 16, "Israel-1", RepairRoutine::None, 0, 0x00}, /* 1712 */ \
    {SignatureKind::File, exactPatternStore + 35830, 16, "Istanbul-1", RepairRoutine::None, 0, 0x00}, /* 1713 */ \
    {SignatureKind::File, exactPatternStore + 35846, 16, "It-1", RepairRoutine::None, 0, 0x00}, /* 1714 */ \
    {SignatureKind::File, exactPatternStore + 35862, 16, "ItalBoy-1", RepairRoutine::None, 0, 0x00}, /* 1715 */ \
    {SignatureKind::File, exactPatternStore + 35878, 16, "Italian-2", RepairRoutine::None, 0, 0x00}, /* 1716 */ \
    {SignatureKind::File, exactPatternStore + 35894, 16, "ItalianBoy-1", RepairRoutine::None, 0, 0x00}, /* 1717 */ \
    {SignatureKind::File, exactPatternStore + 35910, 16, "ITHA-1", RepairRoutine::None, 0, 0x00}, /* 1718 */ \
    {SignatureKind::File, exactPatternStore + 35926, 16, "Itti-1", RepairRoutine::None, 0, 0x00}, /* 1719 */ \
    {SignatureKind::File, exactPatternStore + 35942, 16, "Itty-1", RepairRoutine::None, 0, 0x00}, /* 1720 */ \
    {SignatureKind::File, exactPatternStore + 35958, 16, "Itv-1", RepairRoutine::None, 0, 0x00}, /* 1721 */ \
    {SignatureKind::File, exactPatternStore + 35974, 16, "Itwisted-1", RepairRoutine::None, 0, 0x00}, /* 1722 */ \
    {SignatureKind::File, exactPatternStore + 35990, 16, "Ivir-1", RepairRoutine::None, 0, 0x00}, /* 1723 */ \
    {SignatureKind::File, exactPatternStore + 36006, 16, "IVP-1", RepairRoutine::None, 0, 0x00}, /* 1724 */ \
    {SignatureKind::File, exactPatternStore + 36022, 16, "IVP_Scroll-1", RepairRoutine::None, 0, 0x00}, /* 1725 */ \
    {SignatureKind::File, exactPatternStore + 36038, 16, "Izvrat-1", RepairRoutine::None, 0, 0x00}, /* 1726 */ \
    {SignatureKind::File, exactPatternStore + 36054, 16, "Ja-1", RepairRoutine::None, 0, 0x00}, /* 1727 */ \
    {SignatureKind::File, exactPatternStore + 36070, 16, "Jabber-1", RepairRoutine::None, 0, 0x00}, /* 1728 */ \
    {SignatureKind::File, exactPatternStore + 36086, 16, "Jackel-1", RepairRoutine::None, 0, 0x00}, /* 1729 */ \
    {SignatureKind::File, exactPatternStore + 36102, 16, "Jacov-16", RepairRoutine::None, 0, 0x00}, /* 1730 */ \
    {SignatureKind::File, exactPatternStore + 36118, 16, "Jags-2", RepairRoutine::None, 0, 0x00}, /* 1731 */ \
    {SignatureKind::File, exactPatternStore + 36134, 16, "Jain-2", RepairRoutine::None, 0, 0x00}, /* 1732 */ \
    {SignatureKind::File, exactPatternStore + 36150, 16, "Jak-2", RepairRoutine::None, 0, 0x00}, /* 1733 */ \
    {SignatureKind::File, exactPatternStore + 36166, 16, "Jakarta-1", RepairRoutine::None, 0, 0x00}, /* 1734 */ \
    {SignatureKind::File, exactPatternStore + 36182, 16, "Jam-1", RepairRoutine::None, 0, 0x00}, /* 1735 */ \
    {SignatureKind::File, exactPatternStore + 36198, 16, "JamesBond-1", RepairRoutine::None, 0, 0x00}, /* 1736 */ \
    {SignatureKind::File, exactPatternStore + 36214, 16, "Janka-1", RepairRoutine::None, 0, 0x00}, /* 1737 */ \
    {SignatureKind::File, exactPatternStore + 36230, 16, "Jara-1", RepairRoutine::None, 0, 0x00}, /* 1738 */ \
    {SignatureKind::File, exactPatternStore + 36246, 16, "Jasmin-1", RepairRoutine::None, 0, 0x00}, /* 1739 */ \
    {SignatureKind::File, exactPatternStore + 36262, 16, "Jasmine-2", RepairRoutine::None, 0, 0x00}, /* 1740 */ \
    {SignatureKind::File, exactPatternStore + 36278, 16, "JD-1", RepairRoutine::None, 0, 0x00}, /* 1741 */ \
    {SignatureKind::File, exactPatternStore + 36294, 16, "JDC-1", RepairRoutine::None, 0, 0x00}, /* 1742 */ \
    {SignatureKind::File, exactPatternStore + 36310, 16, "Jel-1", RepairRoutine::None, 0, 0x00}, /* 1743 */ \
    {SignatureKind::File, exactPatternStore + 36326, 16, "Jenny-1", RepairRoutine::None, 0, 0x00}, /* 1744 */ \
    {SignatureKind::File, exactPatternStore + 36342, 16, "Jeremy-1", RepairRoutine::None, 0, 0x00}, /* 1745 */ \
    {SignatureKind::File, exactPatternStore + 36358, 16, "Jerk-1", RepairRoutine::None, 0, 0x00}, /* 1746 */ \
    {SignatureKind::File, exactPatternStore + 36374, 16, "Jerkin-1", RepairRoutine::None, 0, 0x00}, /* 1747 */ \
    {SignatureKind::File, exactPatternStore + 36390, 16, "Jerusulem-1", RepairRoutine::None, 0, 0x00}, /* 1748 */ \
    {SignatureKind::File, exactPatternStore + 36406, 16, "Jester-1", RepairRoutine::None, 0, 0x00}, /* 1749 */ \
    {SignatureKind::File, exactPatternStore + 36422, 16, "Jester_2-1", RepairRoutine::None, 0, 0x00}, /* 1750 */ \
    {SignatureKind::File, exactPatternStore + 36438, 16, "Jet-1", RepairRoutine::None, 0, 0x00}, /* 1751 */ \
    {SignatureKind::File, exactPatternStore + 36454, 16, "JFA-1", RepairRoutine::None, 0, 0x00}, /* 1752 */ \
    {SignatureKind::File, exactPatternStore + 36470, 16, "Jihou-1", RepairRoutine::None, 0, 0x00}, /* 1753 */ \
    {SignatureKind::File, exactPatternStore + 36486, 16, "Jmc-1", RepairRoutine::None, 0, 0x00}, /* 1754 */ \
    {SignatureKind::File, exactPatternStore + 36502, 16, "Jn-1", RepairRoutine::None, 0, 0x00}, /* 1755 */ \
    {SignatureKind::File, exactPatternStore + 36518, 16, "Joan-1", RepairRoutine::None, 0, 0x00}, /* 1756 */ \
    {SignatureKind::File, exactPatternStore + 36534, 16, "JoJo-1", RepairRoutine::None, 0, 0x00}, /* 1757 */ \
    {SignatureKind::File, exactPatternStore + 36550, 16, "Joker-4", RepairRoutine::None, 0, 0x00}, /* 1758 */ \
    {SignatureKind::File, exactPatternStore + 36566, 16, "Joker3-1", RepairRoutine::None, 0, 0x00}, /* 1759 */ \
    {SignatureKind::File, exactPatternStore + 36582, 16, "Jorgen-1", RepairRoutine::None, 0, 0x00}, /* 1760 */ \
    {SignatureKind::File, exactPatternStore + 36598, 16, "Jorgito-1", RepairRoutine::None, 0, 0x00}, /* 1761 */ \
    {SignatureKind::File, exactPatternStore + 36614, 16, "Jouce-1", RepairRoutine::None, 0, 0x00}, /* 1762 */ \
    {SignatureKind::File, exactPatternStore + 36630, 16, "Jovial-1", RepairRoutine::None, 0, 0x00}, /* 1763 */ \
    {SignatureKind::File, exactPatternStore + 36646, 16, "JT8-1", RepairRoutine::None, 0, 0x00}, /* 1764 */ \

#define TLVSCAN_WILDCARD_RECORDS \
    {SignatureKind::File, wildcardPatternStore + 0, 18, "PCBB.1658/1701a(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 0 */ \
    {SignatureKind::File, wildcardPatternStore + 20, 15, "PCBB.1658/1701b(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 1 */ \
    {SignatureKind::File, wildcardPatternStore + 37, 18, "PCBB.1658/1701c(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 2 */ \
    {SignatureKind::File, wildcardPatternStore + 57, 21, "PCBB.1658/1701d(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 3 */ \
    {SignatureKind::File, wildcardPatternStore + 80, 21, "PCBB.1658/1701e(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 4 */ \
    {SignatureKind::File, wildcardPatternStore + 103, 21, "PCBB.1658/1701f(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 5 */ \
    {SignatureKind::File, wildcardPatternStore + 126, 26, "Virus 101 (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 6 */ \
    {SignatureKind::File, wildcardPatternStore + 154, 16, "P1 (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 7 */ \
    {SignatureKind::File, wildcardPatternStore + 172, 29, "Flip.2153.A or .2343 (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 8 */ \
    {SignatureKind::File, wildcardPatternStore + 203, 29, "Flip.2153.C (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 9 */ \
    {SignatureKind::File, wildcardPatternStore + 234, 29, "Holo (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 10 */ \
    {SignatureKind::File, wildcardPatternStore + 265, 14, "USSR-1594 (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 11 */ \
    {SignatureKind::File, wildcardPatternStore + 281, 15, "Pregnant (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 12 */ \
    {SignatureKind::File, wildcardPatternStore + 298, 9, "DM-330 (w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00, MatchRule::Never}, /* 13 */ \
    {SignatureKind::File, wildcardPatternStore + 309, 9, "1024-SBC (w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00, MatchRule::Never}, /* 14 */ \
    {SignatureKind::File, wildcardPatternStore + 320, 18, "HH&H (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 15 */ \
    {SignatureKind::File, wildcardPatternStore + 340, 9, "Simulate(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00, MatchRule::Never}, /* 16 */ \
    {SignatureKind::File, wildcardPatternStore + 351, 29, "WordSwap1387/1503(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 17 */ \
    {SignatureKind::File, wildcardPatternStore + 382, 29, "WordSwap1391(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 18 */ \
    {SignatureKind::File, wildcardPatternStore + 413, 29, "WordSwap1485(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 19 */ \
    {SignatureKind::File, wildcardPatternStore + 444, 9, "Chemmy (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00, MatchRule::Never}, /* 20 */ \
    {SignatureKind::File, wildcardPatternStore + 455, 15, "Cheeba (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 21 */ \
    {SignatureKind::File, wildcardPatternStore + 472, 28, "Phoenix-2000(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 22 */ \
    {SignatureKind::File, wildcardPatternStore + 502, 19, "Todor(w)A", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 23 */ \
    {SignatureKind::File, wildcardPatternStore + 523, 9, "3Tunes(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00, MatchRule::Never}, /* 24 */ \
    {SignatureKind::File, wildcardPatternStore + 534, 20, "PS_MPC-21(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 25 */ \
    {SignatureKind::File, wildcardPatternStore + 556, 24, "Cybertch.501A(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 26 */ \
    {SignatureKind::File, wildcardPatternStore + 582, 29, "B-254(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 27 */ \
    {SignatureKind::File, wildcardPatternStore + 615, 29, "Boot-15(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 28 */ \
    {SignatureKind::File, wildcardPatternStore + 648, 29, "Bootcom-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 29 */ \
    {SignatureKind::File, wildcardPatternStore + 683, 29, "Eclipse-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 30 */ \
    {SignatureKind::File, wildcardPatternStore + 715, 29, "Fec-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 31 */ \
    {SignatureKind::File, wildcardPatternStore + 747, 29, "Killroy-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 32 */ \
    {SignatureKind::File, wildcardPatternStore + 780, 25, "Kysia-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 33 */ \
    {SignatureKind::File, wildcardPatternStore + 811, 29, "Sinowal-63(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 34 */ \
    {SignatureKind::File, wildcardPatternStore + 843, 29, "Abomb-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 35 */ \
    {SignatureKind::File, wildcardPatternStore + 880, 29, "Acg-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 36 */ \
    {SignatureKind::File, wildcardPatternStore + 919, 29, "AK-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 37 */ \
    {SignatureKind::File, wildcardPatternStore + 954, 22, "Amuck-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 38 */ \
    {SignatureKind::File, wildcardPatternStore + 984, 18, "Answer-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 39 */ \
    {SignatureKind::File, wildcardPatternStore + 1005, 29, "AntiEta-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 40 */ \
    {SignatureKind::File, wildcardPatternStore + 1043, 29, "Antipascal-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 41 */ \
    {SignatureKind::File, wildcardPatternStore + 1080, 26, "Aos-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 42 */ \
    {SignatureKind::File, wildcardPatternStore + 1112, 13, "Apparition-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 43 */ \
    {SignatureKind::File, wildcardPatternStore + 1129, 29, "April1st-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 44 */ \
    {SignatureKind::File, wildcardPatternStore + 1166, 27, "Ash-25(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 45 */ \
    {SignatureKind::File, wildcardPatternStore + 1200, 29, "Avcs-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 46 */ \
    {SignatureKind::File, wildcardPatternStore + 1237, 29, "Babilon-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 47 */ \
    {SignatureKind::File, wildcardPatternStore + 1276, 26, "BadSector-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 48 */ \
    {SignatureKind::File, wildcardPatternStore + 1306, 29, "Beda-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 49 */ \
    {SignatureKind::File, wildcardPatternStore + 1341, 29, "Beer-20(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 50 */ \
    {SignatureKind::File, wildcardPatternStore + 1373, 22, "Birgit-47(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 51 */ \
    {SignatureKind::File, wildcardPatternStore + 1402, 29, "BloodMonday-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 52 */ \
    {SignatureKind::File, wildcardPatternStore + 1439, 16, "Bolero-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 53 */ \
    {SignatureKind::File, wildcardPatternStore + 1459, 29, "Bombole-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 54 */ \
    {SignatureKind::File, wildcardPatternStore + 1496, 29, "Borg-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 55 */ \
    {SignatureKind::File, wildcardPatternStore + 1531, 29, "Brontozavr-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 56 */ \
    {SignatureKind::File, wildcardPatternStore + 1564, 29, "Burglar-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 57 */ \
    {SignatureKind::File, wildcardPatternStore + 1596, 29, "C-288(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 58 */ \
    {SignatureKind::File, wildcardPatternStore + 1628, 29, "Camel-10(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 59 */ \
    {SignatureKind::File, wildcardPatternStore + 1660, 27, "Cascade-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 60 */ \
    {SignatureKind::File, wildcardPatternStore + 1696, 19, "Champaigne-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 61 */ \
    {SignatureKind::File, wildcardPatternStore + 1724, 29, "CloneWar-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 62 */ \
    {SignatureKind::File, wildcardPatternStore + 1757, 29, "Companion-34(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 63 */ \
    {SignatureKind::File, wildcardPatternStore + 1794, 29, "Comzone-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 64 */ \
    {SignatureKind::File, wildcardPatternStore + 1831, 24, "Cu-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 65 */ \
    {SignatureKind::File, wildcardPatternStore + 1859, 29, "Cyberwarrior-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 66 */ \
    {SignatureKind::File, wildcardPatternStore + 1892, 14, "Dead-10(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 67 */ \
    {SignatureKind::File, wildcardPatternStore + 1910, 17, "Deicide-16(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 68 */ \
    {SignatureKind::File, wildcardPatternStore + 1933, 29, "Dikshev-54(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 69 */ \
    {SignatureKind::File, wildcardPatternStore + 1974, 18, "Djengine-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 70 */ \
    {SignatureKind::File, wildcardPatternStore + 1996, 28, "DOS-208(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 71 */ \
    {SignatureKind::File, wildcardPatternStore + 2037, 29, "Druidic-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 72 */ \
    {SignatureKind::File, wildcardPatternStore + 2070, 29, "Dutch_Tiny-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 73 */ \
    {SignatureKind::File, wildcardPatternStore + 2108, 28, "Duwende-13(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 74 */ \
    {SignatureKind::File, wildcardPatternStore + 2145, 29, "E-43(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 75 */ \
    {SignatureKind::File, wildcardPatternStore + 2181, 29, "ExeHeader-12(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 76 */ \
    {SignatureKind::File, wildcardPatternStore + 2216, 19, "Explorer-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 77 */ \
    {SignatureKind::File, wildcardPatternStore + 2240, 29, "Fab-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 78 */ \
    {SignatureKind::File, wildcardPatternStore + 2275, 29, "FindMe-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 79 */ \
    {SignatureKind::File, wildcardPatternStore + 2307, 28, "Fitw-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 80 */ \
    {SignatureKind::File, wildcardPatternStore + 2344, 29, "Fivem-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 81 */ \
    {SignatureKind::File, wildcardPatternStore + 2379, 29, "Flavour-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 82 */ \
    {SignatureKind::File, wildcardPatternStore + 2412, 21, "Frodolives-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 83 */ \
    {SignatureKind::File, wildcardPatternStore + 2436, 29, "Gandalf-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 84 */ \
    {SignatureKind::File, wildcardPatternStore + 2476, 18, "Grog-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 85 */ \
    {SignatureKind::File, wildcardPatternStore + 2497, 29, "Hiwaga-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 86 */ \
    {SignatureKind::File, wildcardPatternStore + 2533, 29, "Hong-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 87 */ \
    {SignatureKind::File, wildcardPatternStore + 2572, 29, "HS-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 88 */ \
    {SignatureKind::File, wildcardPatternStore + 2609, 18, "I13-38(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 89 */ \
    {SignatureKind::File, wildcardPatternStore + 2635, 29, "I_Was_Here-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 90 */ \
    {SignatureKind::File, wildcardPatternStore + 2672, 12, "IVP-22(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 91 */ \
    {SignatureKind::File, wildcardPatternStore + 2688, 29, "Jerusalem-55(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 92 */ \
    {SignatureKind::File, wildcardPatternStore + 2723, 29, "Judgement-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 93 */ \
    {SignatureKind::File, wildcardPatternStore + 2756, 22, "Kaczor-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 94 */ \
    {SignatureKind::File, wildcardPatternStore + 2782, 23, "Kalunu-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 95 */ \
    {SignatureKind::File, wildcardPatternStore + 2809, 24, "Kampi-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 96 */ \
    {SignatureKind::File, wildcardPatternStore + 2836, 26, "Karbon-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 97 */ \
    {SignatureKind::File, wildcardPatternStore + 2870, 29, "Kellie-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 98 */ \
    {SignatureKind::File, wildcardPatternStore + 2902, 17, "Keytrap-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 99 */ \
    {SignatureKind::File, wildcardPatternStore + 2922, 28, "Khizhnjak-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 100 */ \
    {SignatureKind::File, wildcardPatternStore + 2962, 29, "Khizhnjak_Gen-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 101 */ \
    {SignatureKind::File, wildcardPatternStore + 2999, 29, "Kia-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 102 */ \
    {SignatureKind::File, wildcardPatternStore + 3033, 29, "Killjpg-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 103 */ \
    {SignatureKind::File, wildcardPatternStore + 3068, 29, "King-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 104 */ \
    {SignatureKind::File, wildcardPatternStore + 3101, 19, "Kitana-20(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 105 */ \
    {SignatureKind::File, wildcardPatternStore + 3123, 29, "Knorkator-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 106 */ \
    {SignatureKind::File, wildcardPatternStore + 3160, 29, "Kode4-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 107 */ \
    {SignatureKind::File, wildcardPatternStore + 3193, 29, "Koder-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 108 */ \
    {SignatureKind::File, wildcardPatternStore + 3225, 29, "Kolya-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 109 */ \
    {SignatureKind::File, wildcardPatternStore + 3262, 29, "Korolev-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 110 */ \
    {SignatureKind::File, wildcardPatternStore + 3301, 21, "Kot-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 111 */ \
    {SignatureKind::File, wildcardPatternStore + 3326, 29, "KOV-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 112 */ \
    {SignatureKind::File, wildcardPatternStore + 3359, 22, "Krasnodar-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 113 */ \
    {SignatureKind::File, wildcardPatternStore + 3385, 29, "Kufu-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 114 */ \
    {SignatureKind::File, wildcardPatternStore + 3422, 29, "Lacimehc-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 115 */ \
    {SignatureKind::File, wildcardPatternStore + 3456, 29, "Leen-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 116 */ \
    {SignatureKind::File, wildcardPatternStore + 3494, 15, "Leprosy-54(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 117 */ \
    {SignatureKind::File, wildcardPatternStore + 3512, 29, "Lesson-10(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 118 */ \
    {SignatureKind::File, wildcardPatternStore + 3549, 29, "Licei-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 119 */ \
    {SignatureKind::File, wildcardPatternStore + 3581, 29, "LoadHigh-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 120 */ \
    {SignatureKind::File, wildcardPatternStore + 3619, 27, "Lokjaw-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 121 */ \
    {SignatureKind::File, wildcardPatternStore + 3650, 17, "Loz-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 122 */ \
    {SignatureKind::File, wildcardPatternStore + 3671, 29, "Lucky-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 123 */ \
    {SignatureKind::File, wildcardPatternStore + 3704, 26, "Lyceum-7(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 124 */ \
    {SignatureKind::File, wildcardPatternStore + 3736, 29, "Mabuhay-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 125 */ \
    {SignatureKind::File, wildcardPatternStore + 3775, 29, "Macedonia-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 126 */ \
    {SignatureKind::File, wildcardPatternStore + 3814, 29, "Mand-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 127 */ \
    {SignatureKind::File, wildcardPatternStore + 3851, 29, "Mikrob-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 128 */ \
    {SignatureKind::File, wildcardPatternStore + 3888, 17, "Miras-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 129 */ \
    {SignatureKind::File, wildcardPatternStore + 3909, 29, "Mnemonix-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 130 */ \
    {SignatureKind::File, wildcardPatternStore + 3947, 23, "Monster-50(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 131 */ \
    {SignatureKind::File, wildcardPatternStore + 3976, 29, "MPC-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 132 */ \
    {SignatureKind::File, wildcardPatternStore + 4011, 26, "Naej-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 133 */ \
    {SignatureKind::File, wildcardPatternStore + 4042, 29, "Naughty-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 134 */ \
    {SignatureKind::File, wildcardPatternStore + 4077, 29, "NRLG-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 135 */ \
    {SignatureKind::File, wildcardPatternStore + 4109, 19, "Ontario-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 136 */ \
    {SignatureKind::File, wildcardPatternStore + 4133, 29, "Oppressor-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 137 */ \
    {SignatureKind::File, wildcardPatternStore + 4170, 29, "Patriot-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 138 */ \
    {SignatureKind::File, wildcardPatternStore + 4205, 29, "PeaceKeeper-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 139 */ \
    {SignatureKind::File, wildcardPatternStore + 4238, 22, "Predator-14(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 140 */ \
    {SignatureKind::File, wildcardPatternStore + 4266, 22, "Prime-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 141 */ \
    {SignatureKind::File, wildcardPatternStore + 4292, 29, "PS-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 142 */ \
    {SignatureKind::File, wildcardPatternStore + 4325, 29, "R-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 143 */ \
    {SignatureKind::File, wildcardPatternStore + 4357, 17, "Remember-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 144 */ \
    {SignatureKind::File, wildcardPatternStore + 4377, 26, "Roller-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 145 */ \
    {SignatureKind::File, wildcardPatternStore + 4411, 29, "Roseanne-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 146 */ \
    {SignatureKind::File, wildcardPatternStore + 4450, 29, "Rubb-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 147 */ \
    {SignatureKind::File, wildcardPatternStore + 4483, 29, "Saboteur-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 148 */ \
    {SignatureKind::File, wildcardPatternStore + 4518, 13, "Sailor-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 149 */ \
    {SignatureKind::File, wildcardPatternStore + 4535, 22, "Say-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 150 */ \
    {SignatureKind::File, wildcardPatternStore + 4565, 29, "Selectron-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 151 */ \
    {SignatureKind::File, wildcardPatternStore + 4602, 29, "Senorita-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 152 */ \
    {SignatureKind::File, wildcardPatternStore + 4637, 24, "Serg-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 153 */ \
    {SignatureKind::File, wildcardPatternStore + 4665, 29, "Shadow-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 154 */ \
    {SignatureKind::File, wildcardPatternStore + 4698, 24, "SillyC-250(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 155 */ \
    {SignatureKind::File, wildcardPatternStore + 4725, 15, "SillyOC-45(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 156 */ \
    {SignatureKind::File, wildcardPatternStore + 4745, 29, "SillyOR-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 157 */ \
    {SignatureKind::File, wildcardPatternStore + 4782, 26, "SillyORCE-19(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 158 */ \
    {SignatureKind::File, wildcardPatternStore + 4816, 29, "Simpleton-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 159 */ \
    {SignatureKind::File, wildcardPatternStore + 4853, 29, "Small-742(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 160 */ \
    {SignatureKind::File, wildcardPatternStore + 4890, 29, "SMS-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 161 */ \
    {SignatureKind::File, wildcardPatternStore + 4927, 29, "Soldier-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 162 */ \
    {SignatureKind::File, wildcardPatternStore + 4966, 14, "Spooky-19(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 163 */ \
    {SignatureKind::File, wildcardPatternStore + 4983, 29, "Stealthie-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 164 */ \
    {SignatureKind::File, wildcardPatternStore + 5016, 21, "Stormbringer-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 165 */ \
    {SignatureKind::File, wildcardPatternStore + 5043, 10, "Sundevil-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 166 */ \
    {SignatureKind::File, wildcardPatternStore + 5056, 29, "Supra-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 167 */ \
    {SignatureKind::File, wildcardPatternStore + 5094, 29, "Survival-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 168 */ \
    {SignatureKind::File, wildcardPatternStore + 5127, 29, "Systa-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 169 */ \
    {SignatureKind::File, wildcardPatternStore + 5164, 20, "Tequila-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 170 */ \
    {SignatureKind::File, wildcardPatternStore + 5191, 29, "Tiny-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 171 */ \
    {SignatureKind::File, wildcardPatternStore + 5230, 29, "Trivial-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 172 */ \
    {SignatureKind::File, wildcardPatternStore + 5263, 29, "Trojan-65(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 173 */ \
    {SignatureKind::File, wildcardPatternStore + 5296, 23, "Tula-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 174 */ \
    {SignatureKind::File, wildcardPatternStore + 5323, 29, "Tupas-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 175 */ \
    {SignatureKind::File, wildcardPatternStore + 5356, 29, "Ultimate-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 176 */ \
    {SignatureKind::File, wildcardPatternStore + 5389, 29, "Uncoutch-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 177 */ \
    {SignatureKind::File, wildcardPatternStore + 5424, 29, "V-116(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 178 */ \
    {SignatureKind::File, wildcardPatternStore + 5461, 12, "VCL-42(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 179 */ \
    {SignatureKind::File, wildcardPatternStore + 5477, 29, "VGEN-795(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 180 */ \
    {SignatureKind::File, wildcardPatternStore + 5511, 16, "Vienna-120(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 181 */ \
    {SignatureKind::File, wildcardPatternStore + 5531, 29, "Virogen-12(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 182 */ \
    {SignatureKind::File, wildcardPatternStore + 5572, 29, "W-381(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 183 */ \
    {SignatureKind::File, wildcardPatternStore + 5606, 29, "WpcBats-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 184 */ \
    {SignatureKind::File, wildcardPatternStore + 5645, 28, "Xav-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 185 */ \
    {SignatureKind::File, wildcardPatternStore + 5677, 29, "Xcat-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 186 */ \
    {SignatureKind::File, wildcardPatternStore + 5710, 24, "Xrce-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 187 */ \
    {SignatureKind::File, wildcardPatternStore + 5740, 29, "XRes-7(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 188 */ \
    {SignatureKind::File, wildcardPatternStore + 5777, 29, "Yosha-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 189 */ \

SignatureTableImage signatureTableImage = {{'S', 'O', 'T', '=', '>'}, {TLVSCAN_EXACT_RECORDS}};
const BuiltinRecordState builtinSignatureStates[BuiltinSignatureCount] = {TLVSCAN_EXACT_RECORDS};
SignatureRecord WildcardTable[WildcardTableSize] = {TLVSCAN_WILDCARD_RECORDS};
const SignatureRecord builtinWildcardRecords[BuiltinWildcardSignatures] = {TLVSCAN_WILDCARD_RECORDS};

namespace {
uint8_t detectorPattern0[] = {0x8B, 0xEC, 0x83, 0xEC, 0x24, 0x51, 0xBA};
uint8_t detectorPattern1[] = {0xB4, 0x2A, 0xCD, 0x21, 0x81, 0xFA, 0x01};
}  // namespace
SignatureRecord detectorRecordStore[DetectorRecordCount] = {
    {SignatureKind::File, detectorPattern0, 7, "1260", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, detectorPattern1, 7, "Casper", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "V2P6", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "Tequila", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "Maltese Amoeba", RepairRoutine::DisinfectMalteseAmoeba, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "Mutation EngineG", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "Necros", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "TPE encryptor", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "NUKE encryptor", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "S_Bug decryptor", RepairRoutine::None, 0, 0x00},
    {SignatureKind::File, nullptr, 0, "Tremor", RepairRoutine::None, 0, 0x00},
};

#define TLVSCAN_LOCATORS \
    {139, 1184, WindowSkipped, WindowSkipped}, /* 16850 */ \
    {453, -98, WindowSkipped, WindowSkipped}, /* Happy MondayA */ \

#define TLVSCAN_WILDCARD_POSITIONS \
    {&WildcardTable[0], 0, WindowSkipped, WindowSkipped}, /* PCBB.1658/1701a(w) */ \
    {&WildcardTable[1], 0, WindowSkipped, WindowSkipped}, /* PCBB.1658/1701b(w) */ \
    {&WildcardTable[2], 0, WindowSkipped, WindowSkipped}, /* PCBB.1658/1701c(w) */ \
    {&WildcardTable[3], 0, WindowSkipped, WindowSkipped}, /* PCBB.1658/1701d(w) */ \
    {&WildcardTable[4], 0, WindowSkipped, WindowSkipped}, /* PCBB.1658/1701e(w) */ \
    {&WildcardTable[5], 0, WindowSkipped, WindowSkipped}, /* PCBB.1658/1701f(w) */ \
    {&WildcardTable[6], 9, WindowSkipped, WindowSkipped}, /* Virus 101 (W) */ \
    {&WildcardTable[7], 3, WindowSkipped, WindowSkipped}, /* P1 (W) */ \
    {&WildcardTable[8], 0, WindowSkipped, WindowSkipped}, /* Flip.2153.A or .2343 (W) */ \
    {&WildcardTable[9], 2, WindowSkipped, WindowSkipped}, /* Flip.2153.C (W) */ \
    {&WildcardTable[10], 0, WindowSkipped, WindowSkipped}, /* Holo (W) */ \
    {&WildcardTable[11], 5, WindowSkipped, WindowSkipped}, /* USSR-1594 (W) */ \
    {&WildcardTable[12], 0, WindowSkipped, WindowSkipped}, /* Pregnant (W) */ \
    {&WildcardTable[13], 0, WindowSkipped, WindowSkipped}, /* DM-330 (w) */ \
    {&WildcardTable[14], 0, WindowSkipped, WindowSkipped}, /* 1024-SBC (w) */ \
    {&WildcardTable[15], 0, WindowSkipped, WindowSkipped}, /* HH&H (W) */ \
    {&WildcardTable[16], 0, WindowSkipped, WindowSkipped}, /* Simulate(w)G */ \
    {&WildcardTable[17], 0, WindowSkipped, WindowSkipped}, /* WordSwap1387/1503(w)G */ \
    {&WildcardTable[18], 0, WindowSkipped, WindowSkipped}, /* WordSwap1391(w)G */ \
    {&WildcardTable[19], 0, WindowSkipped, WindowSkipped}, /* WordSwap1485(w)G */ \
    {&WildcardTable[20], WindowSkipped, WindowSkipped, 480}, /* Chemmy (W) */ \
    {&WildcardTable[21], WindowSkipped, WindowSkipped, 480}, /* Cheeba (W) */ \
    {&WildcardTable[22], 0, WindowSkipped, WindowSkipped}, /* Phoenix-2000(w)G */ \
    {&WildcardTable[23], WindowSkipped, WindowSkipped, 1936}, /* Todor(w)A */ \

LocatorEntry LocatorTable[LocatorTableSize] = {TLVSCAN_LOCATORS};
const LocatorEntry builtinLocators[BuiltinLocatorCount] = {TLVSCAN_LOCATORS};
WildcardPositionEntry WildcardPositionTable[WildcardPositionTableSize] = {TLVSCAN_WILDCARD_POSITIONS};
static_assert(BuiltinLocatorCount == 2);
static_assert(WildcardPositionTableSize == 25);
