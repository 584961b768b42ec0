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
    "\x2a\x16\x5a\xd6\xfb\x6d\x5e\x87\x5e\x5a\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x88\xe3\xde\x8d\x5b" /* 39 */ \
    "\x12\x5b\x5d\xe5\x68\xa3\x5a\xe5\x70\xa5\x5a\x27\x6d" /* 40 */ \
    "\x8c\x3e\x27\x70\x27\x6c\x8d\x1a\x27\x6d\x68\x61\x12\x5a\x5c\x13" /* 41 */ \
    "\xfd\x12\xd7\x12\x8b\x5b\xfd\x16\xd7\x59\x68\x6d\x5e\x27\x6c" /* 42 */ \
    "\x78\xad\x59\x68\x6d\x5e\x27\x6c\x0b\x60\x2d\x3a\xe8\x1a\xe1\x60" /* 43 */ \
    "\x60\x68\x79\x88\xe6\x78\x86\x5b\x68\x61\x88\xda\x98\x65\x5b\xc7\xcf\x6c\x15\x5a\x5d\x12\x64\x5c" /* 44 */ \
    "\x8d\x1a\xe8\x2a\x16\x5a\x4a\x78\x70\x79\xfb\x6d\x5e\x87\x5c" /* 45 */ \
    "\x8d\x1a\xfd\xdb\x5a\xe8\x32\x78\xe5\x4a\xe5\x52\x59\x68\x6d\x5e\xfb\x6d\x5e\x0b\x60\x2d\x3a\xaa" /* 46 */ \
    "\x10\x5b\x0b\x5d\xda\xd9\x6f\x57\xce\x5c\x0b\x68\xe3\x68\x62\x5a" /* 47 */ \
    "\xdd\x88\x6d\x5e\x5c\x0b\x60\xfb\x6d\x5e\x2d\x3a\xfd\x75\xd6\xe8\x1a\x12\x77\x5b\xfd\xa6\x5a\xe6" /* 48 */ \
    "\x18\x5a\xd6\x8d\x59\x56\x4d\xfe\x88\x59\x88\x5d\xd6\x8d\x1a\xe8" /* 49 */ \
    "\xfb\x6d\x5e\x87\x62\x5a\x88\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8" /* 50 */ \
    "\x0a\x5b\x0e\x5c\xf6\x88\x59\x78\x92\xd6\xcd\x66\x8a\x3e\x27\x6d\xa9\xdd\x59\x5a\xcf\x46\x45\xd2" /* 51 */ \
    "\x24\x5a\xaa\x25\x8b\x1a\x27\x6d\x8b\x1a\xe8\x1a\x12\x5b\x5c\x15" /* 52 */ \
    "\x0b\x60\x2d\x3a\x5e\x7a\xe8\x1a\x1d\xb0\xe5\x55\x18\x7a\x5a\x5d" /* 53 */ \
    "\xa9\xe3\x5f\x0b\x60\x2d\x3a\x5e\x7a\xe8\x1a\x1d\xe4\x8e\x12\x5b" /* 54 */ \
    "\x42\x8d\x35\xe8\x32\x21\x61\xdb\x72\xdb\x99\xdb\x72\xce\x67\x87\x5a\x6a\x97\x5a\x12\xcf\x46\x12" /* 55 */ \
    "\x9d\xa9\xa7\xa7\x9b\xa8\x9e\x88\x9d\xa9\xa7\x5a\x84\x88\x9d\xa9" /* 56 */ \
    "\x5f\x5c\xe5\x68\x8a\xd6\x9b\xe5\x70\x8c\xd6\x27\x6d\x25" /* 57 */ \
    "\xab\x0a\x5b\x42\xf6\x5a\xb3\xcd\x62\x0e\x5a\x27\x6d\x3c" /* 58 */ \
    "\xe3\x70\xa2\x5a\xab\x42\xb0\x5a\x13\x5d\x5a\xab\x0a\x5b\x42\xf6\x5a\xb3\xcd\x62\x0e\x5a\x27\x6d" /* 59 */ \
    "\x2c\x51\x90\x74\x5a\xe2\x70\x99\x5b\xfd\x9b\x5b\x1d\xfb\x9b\x5b" /* 60 */ \
    "\x53\x1d\xaa\xad\xab\xac\x94\x70\xd1\x5b\xe2\x70\xd1\x5b\xcf\x6d\x8d\x1a\x27\x74\xe5\x1c\x85\x60" /* 61 */ \
    "\xe6\x22\xe8\x2a\x16\x5a\xd6\xe5\x4e\xe8\x1a\xe8\x32\xaa" /* 62 */ \
    "\x12\x5b\x5c\x15\x0e\x5e\x13\x5b\x5a\x14\xda\x5a\x68\x61\x27\x6d" /* 63 */ \
    "\x8d\x1a\xe8\x32\xe8\x2a\x16\x5a\xd6\xe5\x4e\x55\xfb\x6d\x5e\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a" /* 64 */ \
    "\x54\xe5\x40\xe8\x31\x55\xe8\x21\x15\x5a\xd8\x12\x5e\x5c\x14\xda\x5a\x13\x5e\x5a\xb0\xad\x27\x6d" /* 65 */ \
    "\x27\x70\x8d\x1a\x27\x6d\x68\x61\x15\x5a\x5c\x13\x60\x5a" /* 66 */ \
    "\x40\xca\x55\x65\x35\xce\x5b\x29\x8d\x1a\xe8\x1a\x80\xfb\x6d\x5e\x87\x64\x5a\x80\xfd\x6d\x5e\x13" /* 67 */ \
    "\x2d\x3a\xe8\x1a\x18\x5a\xd6\x19\x5a\x5a\x13\x5a\x5b\x4d\xff\x60\x12\xfe\x5a\xaa\x25\x68\x79\xda" /* 68 */ \
    "\x79\x8c\x50\x13\x5c\x5a\x8d\x35\x12\x5c\x5c\x27\x6d\x43\x48\x58" /* 69 */ \
    "\xfb\x6d\x5e\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x13\x5a\x5c" /* 70 */ \
    "\x31\x18\x5a\xd6\xe5\x38\xe5\x40\x55\x59\x68\x6d\x5e\x27\x6c\x13\x60\x5c\x2d\x3a\xe8\x1a\x12\x7f" /* 71 */ \
    "\x32\x18\xa6\x5a\x07\xaa\x07\xaa\x78\x61\x27\x6c\xa2\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x21" /* 72 */ \
    "\x61\x25\xaa\xb2\xaa\x17\x5d\x5a\x14\xda\x5a\x27\x6d\xcd\x61\x85\x1a\x27\x6d\xa7\xcf\x47\xb2\x1d" /* 73 */ \
    "\xfb\x6d\x5e\x1b\x3a\x60\xe8\x1a\x78\xb0\x60\xc2\x92\x5a\x8d\x59\xe3\x1b\x4d\xfe\x25\x1e\x60\xa6" /* 74 */ \
    "\x1a\xfc\x65\x5a\xe8\x32\x0a\xac\xfd\xa6\x5a\xe6\x68\xa8\x5a\x44\x5a\x5a\x1a\x61" /* 75 */ \
    "\x2c\x51\x50\xa2\xb4\xe2\x1f\x0b\x5b\x8d\x35\x12\x5d\x5c\x10\x5b\xe4\x70\xea\xd6\x27\x6d\xe6\x1a" /* 76 */ \
    "\x61\xe5\x29\xdd\x1b\x5d\x12\x5b\x5c\x27\x6d\xdb\x45\x5a\x5c\xa1" /* 77 */ \
    "\x85\x23\x0e\x5e\x27\x74\xdb\x54\x5b\x5b\xcf\x83\x12\x5b\x5c\xe7\xf8\xb7\x5c\x13\x5b\x5a\x14\xda" /* 78 */ \
    "\x74\xdb\x54\x5b\x5b\xcf\x83\x12\x5b\x5c\xe7\xf8\xb7\x5c\x13\x5b\x5a\x14\xda\x5a\x27\x6d\x20\xe0" /* 79 */ \
    "\x32\xfb\x6d\x5e\xa2\xa2\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x8d\x35\x12\x5e\x5c\x42\xf1\x5a\xcd" /* 80 */ \
    "\x13\x62\x81\x14\x5a\x5b\x27\x6d\xcc\x4b\x68\x61\x12\x5b\x5c\x15" /* 81 */ \
    "\x6c\x8d\x1a\x27\x6d\x8d\x1a\xe8\x1a\x12\x5b\x5c\x15\x5a\xd6\x88\xda\x98\x5f\x5a\x5a\xce\x64\x13" /* 82 */ \
    "\x13\xbc\x5d\x18\x92\x5b\xe5\x58\x56\x07\x8d\x60\x5d\x5b\x05\xa3\x3d\x5c\x45\x4f\xb3\x1d\x14\x5a" /* 83 */ \
    "\xd6\x54\xe8\x2a\xe5\x3f\x55\xaa\xaf\xfb\x6d\x5e\x59\x90\xa8\x5a\x59\x90\xa6\x5a\x88\xe9\x60\xcc" /* 84 */ \
    "\x27\x6d\xab\xac\xad\x13\x5a\x5b\xe5\x61\x9d\x9d\x8b\x61\x3c\x53\xb5\xb4\xb3\x12\x5b\x5d\x27\x6d" /* 85 */ \
    "\xe3\x5e\x0b\x60\x2d\x3a\xfd\x87\xd6\xe8\x1a\x13\x9c\x5a\x18\x5a\xd6\x8d\x59\x56\x4d\xfe\x44\x94" /* 86 */ \
    "\x27\x6d\xfb\x16\x5d\x97\xaa\xc2\xce\x74\x19\x16\x5d\x12\xae\x5a\x5d\x20\xaa\xb8\x13\x71\x5a\x4d" /* 87 */ \
    "\xaa\x56\x4d\xfe\x25\xf3\x85\x35\x27\x6d\x12\x69\x5f\xde\x60\xc6\x5e\xcf\x5d\x9b\x27\x6d\x0c\xda" /* 88 */ \
    "\x8d\x1a\x27\x6d\xe8\x1a\x68\x79\x15\x5a\xd6\x12\x5b\x5c\x0f\x5a\xda\x98\x1d\x5a\xda\xea\xcd\x71" /* 89 */ \
    "\xe8\x1a\xe5\x4e\x19\x5e\x60\x13\x5a\x5b\x4d\xff\x14\xd5\x60\x60\xac\x25\x8d\x1a\x7c\x2a\x27\x6d" /* 90 */ \
    "\x27\x6d\x80\xda\x99\x42\xce\x70\x12\x5b\x5d\x9b\x27\x6d\xe7\xd0\x57\xe5\x55\x13\xaa\x5b\x4d\xfe" /* 91 */ \
    "\xe8\x1a\x18\x5a\xd6\x68\x79\x13\x5a\x5b\xe5\x53\x4c\xff\x12\x8a\x5b\x60\xaa\x25\x45\x86\xfb\xa6" /* 92 */ \
    "\xd3\xda\x40\x5d\x2b\x42\xe5\x32\x0e\x5d\x7e\x61\x42\x60\x5a\xb3\xcd\x5c\x3c\x37\x1d\x54\x27\x6d" /* 93 */ \
    "\xe3\x5a\xaa\x8a\x3e\xe2\x80\x82\x5a\x27\x6d\xda\x80\x7d\x5a\xda\xe5\x78\x80\x5a\x17\x5a\x5c\x42" /* 94 */ \
    "\x2a\x16\x5a\xd6\xfb\x6d\x5e\x87\x5c\x5a\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x88\xe3\xde\xcf\x5b" /* 95 */ \
    "\xa5\x5a\xdb\x1d\x5a\x5c\x3c\x4e\xfb\x6d\x5e\x87\x61\x5a\xfd\x6d" /* 96 */ \
    "\x14\xda\x5a\x27\x6d\xdb\x98\x02\x5d\x29\x29\xce\x9b\x12\x5b\x5d\x0b\x5d\x27\x6d\x19\x12\x5b\x18" /* 97 */ \
    "\x0d\x9a\xe4\xe1\x17\x5d\xe2\xe1\x17\x5b\xa5\xcf\x4f\x12\x5b\x5d\x27\x6d\x8b\x1a\xe8\x32\xfd\xe3" /* 98 */ \
    "\x9b\x8c\x50\x0c\xda\x27\x6d\xcc\x45\xda\x98\x7b\xd8\x8d\xce\x82\x0e\x5f\x0b\xd3\x27\x70\x12\x5b" /* 99 */ \
    "\x14\xda\x5a\x12\x5b\x5d\x13\x59\x59\x27\x6d\x27\x7a" /* 100 */ \
    "\x5c\x5f\xcf\x40\x53\x1d\x88\x20\x60\x7a\x5c\x5a\x12\x5b\x5d\x15\x5a\xd6\x18\x64\x61\x27\x6d\xcd" /* 101 */ \
    "\xba\xa8\xb0\x8d\x23\x0e\x5e\x27\x74\xdb\x53\xee\x73\xcc\x78\xda\x54\x5b\xcf\x73\x68\x61\x18\x2e" /* 102 */ \
    "\x2a\x15\x5a\xd6\xe3\x36\x55\xaa\xad\xaa\x0a\x6a\xe8\x32\x59\xe9\x6d\xe1\xe5\xe1\x6d\xe1\x0b\x60" /* 103 */ \
    "\x68\x61\x79\xf6\x68\x42\x7a\x5a\xcc\x71\x18\x65\xd8\x19\x65\xd6\x0b\x8d\x4d\xfe\x12\x5b\x5d\x15" /* 104 */ \
    "\x12\x5b\x5c\x15\xe1\x5e\x13\x5b\x5a\x14\xda\x5a\x68\x61\x27\x6d" /* 105 */ \
    "\x1a\x18\x5a\x60\x8d\x59\xb3\x4c\xfe\x61\x79\xb8\xb9\xb4\x12\x5b\x5c\x15\x5a\xd6\x0b\x5b\x27\x6d" /* 106 */ \
    "\x88\xe6\xe0\x69\x5f\xe6\x22\xe8\x1a\xe7\xf8\x20\x5f\x12\x5b\x5c\x14\xda\x5a\x13\x5e\x5a\x27\x6d" /* 107 */ \
    "\x1a\xe8\x2a\x16\x5a\xd6\x70\x61\x15\xd2\x60\xe7\xe1\xe4\x55\x14\x5a\x5a\x13\x5c\xaa\x70\x27\x6d" /* 108 */ \
    "\x2c\x13\x5c\x5a\x12\x6b\x5d\x0c\xda\x15\x5a\xaa\xe8\x1d\x27\x6d\xcd\x5e\x8c\x3e\x27\x6d\x58\x20" /* 109 */ \
    "\x31\xe5\x40\x55\xe8\x39\x27\x6c\xa2\xfd\x6d\x5e\x1b\x3a\x60\xe8\x1a\x56\x13\x5a\x5b\x4d\xff\x60" /* 110 */ \
    "\x62\x5c\xfd\x16\x5b\x56\x8d\x50\x19\x7a\x5c\x0b\x4a\x4d\xff\x21\xa1\x6e\xd0\x5b\xea\xdd\xc1\x70" /* 111 */ \
    "\x0a\x5b\x15\x5a\xd6\x88\xe8\x60\x6f\x5a\x0e\x5c\x27\x6d\x0c\xda\x10\x5a\x13\x5d\x5a\x0a\x66\x15" /* 112 */ \
    "\x61\x5a\x14\xda\x5a\x27\x6d\x12\x5b\x5c\x68\x61\x15\x5a\x5c\x14\xda\x5a\x13\x60\x5a\x27\x6d\x45" /* 113 */ \
    "\x19\xd7\x78\x61\xe3\x3d\x13\x5b\x5a\x14\xda\x5a\x12\x5b\x5c\x27\x6d\xdb\x59\x5b\x5b\xce\x65\x13" /* 114 */ \
    "\x52\xe8\x2a\x16\x5a\xd6\xfb\x6d\x5e\x13\x60\x5b\xa2\xe5\x4e\xfd\x6d\x5e\x2d\x3a\xe8\x1a\xaa\xe1" /* 115 */ \
    "\xb5\x88\xda\x19\x53\x5a\x59\xcf\x5d\x43\x4a\x5b\x8b\x1a\xe8\x2a\x16\x5a\xd6\xe8\x32\x98\xfb\x6d" /* 116 */ \
    "\x1a\xe8\x2a\x16\x5a\xd6\x12\x5c\x5c\x15\x5a\xd8\x13\x68\x5a\x14\x5a\x5b\x27\x6d\xcc\x41\x44\xba" /* 117 */ \
    "\x5e\x0b\x60\x2d\x3a\xe8\x1a\x8d\x1a\x27\x6d\x13\x5b\xa9\x10\x5b\x12\x63\x5c\x8d\x35\x27\x6d\xcc" /* 118 */ \
    "\x0b\x5e\x2d\x48\xe6\x1a\x5d\x20\x9a\xe8\x1a\xb2\x1d\x12\x5b\x5d\x14\xda\x5a\x13\x5b\x5a\x27\x6d" /* 119 */ \
    "\xfd\x6d\x5e\x0b\x60\x2d\x3a\x9a\xe8\x1a\x60\x12\x60\x5c\x13\x66\x5a\x14\xda\x5a\x27\x6d\x12\x86" /* 120 */ \
    "\x87\x5c\x5a\xfd\x6d\x5e\x0b\x60\x2d\x3a\xe8\x1a\x12\x5f\x5c\x13\x5c\x5a\x14\xda\x5a\x27\x6d\x15" /* 121 */ \
    "\x12\x68\x5d\x11\x5c\x8a\x35\x8a\x47\x0b\x5b\x0c\xda\x27\x6d\x45\x56\x67\x64" /* 122 */ \
    "\xac\xab\x42\x7b\x5a\xce\x73\x18\x6c\x5e\xdd\x9e\x5b\x57\x06\x07\x0b\x60\x2d\x3a\xe8\x1a\x8d\x35" /* 123 */ \
    "\x27\x6d\x13\x65\x5a\x8d\x50\xe5\x53\x15\x38\x5a\x88\xe4\x7a\x2a\x26\x88\xe2\xff\xe4\x5d\xa0\xdd" /* 124 */ \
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
    "\x9a\x13\x1e\x5d\xe7\xf0\x5d\x5b\x27\x7b\x0a\x5d\x29\x0e\x97\xe7\xf0\x9b\x5f\x27\x7b\xed\x1d\x12" /* 156 */ \
    "\x5b\x13\x71\x5d\x27\x7b\xcd\x5d\x43\x72\x5a\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x14\x65" /* 157 */ \
    "\xfd\x6a\x5b\xfb\xe0\x5a\x88\xfd\x6c\x5b\x61\x60\xe6\x1a\xa2\xe8\x32\x15\x92\x7b\x0b\x5e\x2d\x45" /* 158 */ \
    "\xed\x5f\x27\x7b\x0e\x9a\x13\x5c\x5a\x14\xc9\x5f\x27\x7b\x0e\x9a\x13\x66\x5a\x14\xe1\x5f\x27\x7b" /* 159 */ \
    "\x53\x4f\x79\x1d\x50\x60\x70\x5b\x5b\xce\x67\xe6\x1a\x5f\x6a\x5a" /* 160 */ \
    "\x45\x89\xea\x0e\x86\x27\x7b\xda\x54\x5a\xce\x51\xe2\xf0\x92\x5b\x42\x69\x5a\x0e\x9a\x13\x1e\x5b" /* 161 */ \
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
    "\x67\x64\xa7\xbf\xc7\xc9\xcc\xd3\x7a\xbb\xc6\xc6\xc9\xbd\xbb\xce\xbf\xcd\xc3\xc9\xc8\x7a\xbf\xcc" /* 269 */ \
    "\xe6\x1a\xa2\xe8\x1a\x80\xfb\x5d\x5a\x87\xda\x5a\x80\xfd\x5d\x5a" /* 270 */ \
    "\x45\x89\xea\x0e\x86\x27\x7b\xda\x54\x5a\xce\x51\xe2\xf0\x92\x5b\x42\x69\x5a\x0e\x9a\x13\x2c\x5b" /* 271 */ \
    "\x78\x12\x5d\x6c\x27\x89\x88\xe6\x78\x5e\x63\x8d\x50\xe8\x38\x19" /* 272 */ \
    "\x29\xe9\xec\xa6\x05\x41\x0d\xce\x45\xaa\x0f\x0c\xf8\xca\xbf\x56\x0a\x3e\x7d\x16\x61\x0c\xd7\x86" /* 273 */ \
    "\x5b\xea\x88\xda\x98\x52\x65\x5b\xce\x5b\xb2\xaa\xad\xab\xac\xb0\xb1\x78\x60\x42\x22\x63\x61\x79" /* 274 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x5e\xb0\xaa\xad\xab\xac\x78\x60\x0e\x5e\x27\x74\xda\x58\x62\xcf\x6c" /* 275 */ \
    "\xe3\x68\x0d\x5b\x12\x5b\x5d\xf6\x88\x59\x78\x15\x5b\xcc\x70\x12\x5b\x5d\xb4\xac\x10\x5a\x13\x5b" /* 276 */ \
    "\x98\x27\x7b\x0e\x63\x14\x94\x5b\x27\x7b\x27\x7a\x8e\x8a\xc2\xbf\xd2\x88\xbd\xc9\xc7\x5a\xac\xcf" /* 277 */ \
    "\xea\x43\xb9\x55\x96\xca\xea\x43\x30\x53\x27\x7b\xea\x1d\xd3\x10\xea\xea\x5a\x5a\x5a\x5a\xe4\x3a" /* 278 */ \
    "\x07\x8d\x60\x7c\x5f\x05\x3c\x4c\x13\x76\x5a\x14\x7e\x5f\x0e\x9a\x42\xef\x58\x42\x04\x58\x12\x5a" /* 279 */ \
    "\xd1\xc1\x27\x7b\x97\xcd\xe0\xce\xd2\x42\x38\x5d\xfb\x69\x60\xda\x56\x5e\xcf\x6a\x0e\x5a\x0d" /* 280 */ \
    "\x78\x60\xda\x56\xa6\xce\x72\xda\x56\xa5\xce\x6d\x61\x79\xb9\xb8\xb4\xb3\xb5\xb2\x88" /* 281 */ \
    "\xe4\x70\x61\x5b\x42\x86\x5a\x43\x90\x5a\x42\x6c\x5a\x0e\x9a\xe5\x2f\xdd\x44\x5d\xea\x13\xca\x5c" /* 282 */ \
    "\x9f\x5b\xcf\x50\xdd\x21\x5e\xe5\x31\x12\x5c\x97\x27\x7b" /* 283 */ \
    "\x4a\xce\x72\x0e\x86\x27\x7b\xda\x54\x61\xd7\x69\x13\x99\x5a\xe4\x1b\x40\xca\x8c\x1a\x40\xcb\x3c" /* 284 */ \
    "\xe5\x5b\x5d\x4f\x19\x5a\x5b\xff\xff\x12\x5a\x8d\x27\x7b\xac" /* 285 */ \
    "\x9e\xb5\xcc\x73\x12\xea\xd8\x42\x22\x5a\x12\x62\x8f\x27\x7b\xe3\xb6\xb7" /* 286 */ \
    "\x18\x5f\x5a\x14\x68\x5a\xe5\x54\xe4\x5f\x5e\x82\xe2\x5f\x0e\x9a\x27\x7b\xcc\x17\x9c\xa8\xcf\x48" /* 287 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\xe5\x30\x13\x5d\x5a\x0e\x9a\x27\x7b\xe5\xa6\x73\xe5\xae\x75\x12\x5b\xb1" /* 288 */ \
    "\x1c\x5e\xb4\xb3\x0e\x9a\x27\x7b\x42\x73\x5c\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\xe5" /* 289 */ \
    "\xe5\x57\xdd\x21\x87\xab\xb1\xb1\x42\x0d\x5a\xb4\xe5\xa8\x81\x0e\x9a\x27\x7b\x42\x1c\x5e\xb4\xb3" /* 290 */ \
    "\x1b\xaa\x0e\x9a\x27\x7b\xb2\x87\x5d\x5a\x20\x5e\x43\xe3\x9e\x5b\xe5\x30\x13\xdf\x63\x85\x2b\x5f" /* 291 */ \
    "\x5e\xb4\xb3\x0e\x9a\x27\x7b\x42\x73\x5c\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\xe5\x30" /* 292 */ \
    "\xe1\x5a\x27\x7b\xaa\xaf\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x19" /* 293 */ \
    "\xe1\x5a\x27\x7b\xaa\xaf\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x12" /* 294 */ \
    "\xaa\xaf\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x19\xa4\x62\x0a\x43" /* 295 */ \
    "\xe5\x46\x21\xa0\x5c\x5a\x9a\xb7\xb2\x14\xf4\x6a\x13\x6d\x6a\x27\x7b\x12\x5a\x9c\xaa\xb2\x8d\x23" /* 296 */ \
    "\x9c\xf3\x27\x7b\x0e\x9a\x14\xe3\x5e\xb3\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b\xb2" /* 297 */ \
    "\xe3\x9f\x6f\xaa\xb0\xb1\xaf\x78\x60\xad\x42\xa6\x5a\xb5\x0e\x9a\x27\x7b\x95\x22\x61\x79\xb7\xb9" /* 298 */ \
    "\x9e\x5c\x8d\x1a\x80\xe3\x9f\x6f\x13\x5e\x5a\xe5\x30\x0e\x9a\x27\x7b\x60\x79\xe9\x9f\x6f\xda\xa7" /* 299 */ \
    "\x9a\x27\x7b\x42\x67\x5a\x13\x72\x5a\x14\x01\x5c\x0e\x9a\x27\x7b\x43\xac\x59\x8c\x1a\x45\x5c\x0a" /* 300 */ \
    "\x2b\x12\x5c\x9c\x88\xe5\x78\x93\x69\xf6\x54\x88\x59\x78\x42\x67\x1d\xe5\x46\x12\x5a\xb1\x42\x45" /* 301 */ \
    "\x9f\x6b\xe5\x42\x13\x5e\x5a\x85\x1b\xfd\x70\x64\x0e\x9a\x14\x6e\x64\x27\x7b\x80\xe3\xc7\x6f\x60" /* 302 */ \
    "\xac\xad\xb0\xe5\x37\x58\x21\x42\x2e\x51\x0e\x9a\xb4\xb5\x27\x7b\x0e\x9a\x13\x70\x63\xb4\x27\x7b" /* 303 */ \
    "\xe7\x10\x62\x5b\x42\xc5\x5a\xb7\xb5\xe7\xf0\xfb\x60\x0e\x9a\x27\x7b\xe9\xe0\x5e\x5c\x12\x5a\x9c" /* 304 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x60\x5c\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 305 */ \
    "\x0e\x9a\x27\x7b\xad\xaf\xe5\x6e\xdb\x1c\x5d\x5b\x13\x73\x5f\xea\xe7\x18\xfb\x60\xe7\x10\x62\x5b" /* 306 */ \
    "\x9c\x27\x7b\xb3\x5d\x67\x14\x5a\x5b\x0e\x9a\x27\x7b\x79\x12\x5a\xb1\x27\x7b\xac\xe5\x1b\x8d\x1c" /* 307 */ \
    "\x0e\x9a\x27\x7b\x68\x79\xcc\x6f\x85\x22\xcf\x6b\x8d\x2c\x12\x5a\x9c\x27\x7b\x14\xf5\x5c\x13\x5d" /* 308 */ \
    "\x14\xf5\x5c\x13\x5d\x5a\x0e\x9a\x27\x7b\xb3\xb4\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x43\x86\x59" /* 309 */ \
    "\x0e\x9a\x27\x7b\xb3\xb4\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x43\x86\x59\x0a\x5d\x29\x84\x88\x9d" /* 310 */ \
    "\xb2\xda\x56\x5a\xce\x6e\xe4\x26\x8c\x47\x0e\x9a\x78\x60\x79\x27\x7b\x79\xcd\x60\x42\xc8\x5a\x45" /* 311 */ \
    "\x23\x8d\x2c\x27\x7b\x0e\x9a\xe7\xf0\xd0\x5e\x13\x5d\x5a\x27\x7b\xfb\xf0\x5a\x7e\x3a\x66\x66\xfd" /* 312 */ \
    "\x9a\x78\x60\x79\x27\x7b\x79\xcd\x60\x42\xe8\x5a\x45\x9e\xea\xdd\x1c\x7a\xa9\xcf\x43\xb2\xda\x56" /* 313 */ \
    "\x8d\x50\xdb\x1f\x5a\x5b\x42\xe1\x5b\x0e\x9a\x13\x1b\x5e\xb4\x27\x7b\x12\x5a\x9c\x42\x9a\x5a\x0e" /* 314 */ \
    "\x0e\x9a\x13\x5e\x5a\x14\x7a\x5d\x27\x7b\x12\x5b\xb1\x88\xe5\x70\x6c\x5d\x88\xe5\x68\x6a\x5d\xda" /* 315 */ \
    "\xe5\x5f\x27\x7b\x8c\x1a\x42\x83\x5a\xe7\xf0\x45\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x79\x12" /* 316 */ \
    "\x5f\x27\x7b\x8c\x1a\x42\x83\x5a\xe7\xf0\x45\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x79\x12\x5b" /* 317 */ \
    "\xab\x13\x5d\x5a\x0e\x9a\xe7\xf0\x49\x5e\x27\x7b\x0e\x9a\xb3\xe7\xf0\xe5\x5f\x27\x7b\x8c\x1a\x42" /* 318 */ \
    "\x5b\xea\x0e\x9a\xea\x13\x67\x5a\xea\x27\x7b\xea\x12\x5b\xb1\xea\xe5\x68\x63\x5b\xea\xe5\x70\x61" /* 319 */ \
    "\xb6\x5f\x27\x7b\x8c\x1a\x42\x88\x5a\xe7\xf0\x16\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5f\x12" /* 320 */ \
    "\x27\x7b\x8c\x1a\x42\x88\x5a\xe7\xf0\x16\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5f\x12\x5b\xb1" /* 321 */ \
    "\x10\x60\x5b\x42\xc3\x5a\xab\x13\x5d\x5a\x0e\x9a\xe7\xf0\x1a\x5e\x27\x7b\x0e\x9a\xb3\xe7\xf0\xb6" /* 322 */ \
    "\x13\x52\x5b\x27\x7b\x0e\x9a\xe7\xf0\x6e\x5d\x13\x68\x5a\x27\x7b\xb3\xe2\xe8\x6b\x5d\xda\x08\x6b" /* 323 */ \
    "\x7c\x5d\x13\x52\x5b\x27\x7b\x0e\x9a\xe7\xf0\x6e\x5d\x13\x68\x5a\x27\x7b\xb3\xe2\xe8\x6b\x5d\xda" /* 324 */ \
    "\x80\xe3\x78\xec\x5a\x55\x1d\xf6\x88\x59\x78\x5c\x5f\x1d\x12\x5a\x9c\x8d\x23\x8d\x2c\x42\x49\x59" /* 325 */ \
    "\xfc\x63\xe5\x2a\xdb\x1c\x5a\x5b\x0a\x61\x42\x0b\x5b\xb4\x0e\x9a\x27\x7b\x42\x20\x5a\xb2\x87\x5d" /* 326 */ \
    "\x63\xb1\x13\xfc\x63\xe5\x70\xff\x5c\x0a\x60\x42\x52\x5a\xb4\x0e\x9a\x27\x7b\x42\x67\x5a\x13\x72" /* 327 */ \
    "\xf3\x27\x7b\x13\x74\x5a\x0e\x9a\x14\xb1\x5e\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 328 */ \
    "\x9c\x5d\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xda\x98\x9b\x5d\x5b\xce\x5f\x13\x76\x5a\x45" /* 329 */ \
    "\x9a\x14\xa4\x5d\x27\x7b\x12\x5b\xb1\x88\xe5\x68\xa0\x5d\x88\xe5\x70\xa2\x5d\xda\x23\x79\x27\x7b" /* 330 */ \
    "\x1b\xe8\x1a\x13\x32\x62\x14\x5a\x5a\x42\xc4\x5a\xb5\x0e\x9a\x27\x7b\x68\x79\x8d\x23\x8d\x2c\x12" /* 331 */ \
    "\x94\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x75\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5a\x12\x5b" /* 332 */ \
    "\x8c\x1a\x42\x8b\x5a\x14\x75\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5a\x12\x5b\xb1\x27\x7b\x79" /* 333 */ \
    "\x14\x78\x5e\x27\x7b\x0e\x9a\xb3\x14\x94\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x75\x5e\x27\x7b\xb4" /* 334 */ \
    "\x14\x90\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x71\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5b\x12" /* 335 */ \
    "\x8c\x1a\x42\x8b\x5a\x14\x71\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x5b\x12\x5b\xb1\x27\x7b\x79" /* 336 */ \
    "\x14\x74\x5e\x27\x7b\x0e\x9a\xb3\x14\x90\x5e\x27\x7b\x8c\x1a\x42\x8b\x5a\x14\x71\x5e\x27\x7b\xb4" /* 337 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x59\x5b\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 338 */ \
    "\xe7\x10\x62\x5b\x42\xc2\x5a\xe7\xf0\x97\x61\x0e\x9a\x27\x7b\xe9\xe0\x59\x5b\x12\x5a\x9c\x42\x85" /* 339 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x5b\x5c\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 340 */ \
    "\x0e\x9a\x27\x7b\xe5\x6e\xdb\x1c\x5d\x5b\x13\x0f\x5f\xea\xe7\x18\x97\x61\xe7\x10\x62\x5b\x42\xc2" /* 341 */ \
    "\x8d\x23\xf3\x27\x7b\x14\x6f\x5e\xb3\x0e\x9a\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 342 */ \
    "\x14\x8a\x5b\x27\x7b\x12\x5b\xb1\xe5\x68\x9b\x5b\xe5\x70\x99\x5b\xe3\x59\xda\x1e\x5a\xe5\x78\x90" /* 343 */ \
    "\x5b\x13\x36\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x43\xab\x59\x84\x88\xbf\xd2\xbf\x5a\xb5\xa6\xc3" /* 344 */ \
    "\x9c\x8d\x2c\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\xd1\x5d\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98" /* 345 */ \
    "\x42\x8a\x5a\xb4\xb8\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x45\x2b\x13\xf6\x5a\x5d\x3b\x0e\x63\xe7\xee" /* 346 */ \
    "\x88\xe3\xe0\x71\x5b\x0e\x9a\xe5\x2f\x13\xb1\x5b\xea\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 347 */ \
    "\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\xe5\x2f\xdb\x1c\x6f\x5b\x13\x5e\x5a\x27\x7b\x45\xf7\xad\xe5\x37" /* 348 */ \
    "\xa7\xce\x67\x42\xf1\x59\x14\xc0\x5a\x13\x5d\x5a\x0e\x9a\x27\x7b\xb4\xb2\x7e\x3a\xeb\x9b\x12\x5b" /* 349 */ \
    "\xb5\x0e\x9a\x27\x7b\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x1d\x1d\x1d\x97\x5a\xa5\xaa\xad\xcf\xbf\x0e" /* 350 */ \
    "\x9a\xe7\xf0\xd1\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 351 */ \
    "\x6a\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x29\x0e\x84\x27\x7b\xda\x54\x69\xcf\x90\xea" /* 352 */ \
    "\x9a\xe7\xf0\xa1\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 353 */ \
    "\xa9\x5c\x27\x7b\x8d\x23\x12\x5a\x9c\x8d\x2c\x27\x7b\x14\xfd\x5e\x0e\x9a\xb3\x27\x7b\x12\x5b\xb1" /* 354 */ \
    "\x9c\x8d\x2c\x27\x7b\x14\xfd\x5e\x0e\x9a\xb3\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 355 */ \
    "\xa0\x3c\x55\x0e\x9a\x13\xbe\x5e\x8d\x2c\x60\x79\xf6\x88\x59\x78\x3a\x5d\xcc\x97\x0e\xa3\xf6\x88" /* 356 */ \
    "\x5d\x0e\x9a\x13\x5d\x5a\x14\x4d\x5d\x68\x79\xf6\x88\x59\x78\x3a\x5d\x12\x5b\xb1\x88\xe5\x68\x49" /* 357 */ \
    "\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52\xe3\xf0\x63\x5b" /* 358 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x15\x5c\xb3\x27\x7b\x58\xe8\x14\x5c\x43\x91\x59\x12\x5b" /* 359 */ \
    "\x9a\xe7\xf0\xc9\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 360 */ \
    "\x9a\xe7\xf0\xcc\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 361 */ \
    "\x9c\x8d\x23\x8d\x2c\x26\xe7\xf0\xa6\x5f\x0e\x9a\x13\x74\x5a\x26\x58\xe0\xa5\x5f\x12\x5b\xb1\xb4" /* 362 */ \
    "\x9a\xe7\xf0\x8d\x5e\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 363 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xd5\x5d\xb3\x27\x7b\x58\xe8\xd4\x5d\x43\x75\x59\x12\x5b" /* 364 */ \
    "\x9d\x42\xe6\x5b\x42\xcf\x5b\x0e\x9a\x13\x5f\x5a\x14\x8e\x60\x27\x7b\x12\x5b\xb1\x88\xe5\x70\x95" /* 365 */ \
    "\x80\x8a\x5f\xa1\x3c\x54\x0e\x9a\x13\x0b\x5f\x14\x0b\x60\x27\x7b\x1d\x12\x5b\x9d\x8d\x23\x27\x7b" /* 366 */ \
    "\x13\x72\x5a\x27\x7b\x45\x9f\x42\x07\x5b\x0e\x99\x14\x89\x60\x13\x5f\x5a\x27\x7b\x88\xdb\x98\x8c" /* 367 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xc9\x5e\xb3\x27\x7b\x58\xe8\xc8\x5e\x43\x4d\x58\x12\x5b" /* 368 */ \
    "\xe7\x10\xa4\x5b\x13\xe4\x5b\xab\x42\x2f\x58\x0e\x9a\xb3\xb4\x27\x7b\x12\x5b\xb1\xb3\xb4\x27\x7b" /* 369 */ \
    "\xa1\x5a\x27\x7b\xe7\x18\x2e\x5c\xb1\xe7\x10\xa4\x5b\x13\xe4\x5b\xab\x42\x2f\x58\x0e\x9a\xb3\xb4" /* 370 */ \
    "\x13\x5d\x5a\xe7\xf0\x01\x5c\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x3e\x9a\x98\xe2\xe0\xa3\x5b" /* 371 */ \
    "\x13\xeb\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\xe0\x0e\x63\x14\xf0\x5b\x27\x7b\x1d\x84\x88\x9f" /* 372 */ \
    "\x66\x5a\x27\x7b\x0e\x9a\x14\xf7\x5b\x13\xeb\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\xe0\x0e\x63" /* 373 */ \
    "\x9a\xe7\xf0\xcf\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 374 */ \
    "\x9a\xe7\xf0\xdc\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 375 */ \
    "\xda\x98\xf8\x58\x0e\xce\x71\x0a\x5c\x42\x78\x5a\xfd\x60\x5b\x0e\x9a\x27\x7b\x8c\x1a\x42\x6c\x5a" /* 376 */ \
    "\x8c\x1a\x42\x6c\x5a\xe5\x31\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x21\xb1\x4d\xfe\x1d\xab" /* 377 */ \
    "\x9a\xe7\xf0\xd4\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 378 */ \
    "\x9a\xe7\xf0\x05\x5c\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\x65\x2c\xce\x52" /* 379 */ \
    "\x13\x26\x5b\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x88\xe5\x78\x77\x5b\x8d\x23\x8d\x2c\x27\x7b\x88\xfb" /* 380 */ \
    "\x13\x5e\x5a\x14\x7b\x5b\x27\x7b\x0e\x98\x88\xe5\x78\x77\x5b\x27\x7b\x12\x5b\x9d\x88\xe5\x68\x75" /* 381 */ \
    "\x14\xa1\x5b\x27\x7b\x0e\x9a\x88\xe5\x78\x77\x5b\x13\x26\x5b\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x88" /* 382 */ \
    "\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\xcc\x5b\xe7\xf0\x5f\x5a\x27\x7b\x42\x82\x5a\xe7\xf0\xeb\x5b" /* 383 */ \
    "\x0d\x5a\x27\x7b\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\xcc\x5b\xe7\xf0\x5f\x5a\x27\x7b" /* 384 */ \
    "\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\x86\x55\x27\x7b\x12\x5b\xb1\x88\xe5\x70\x24" /* 385 */ \
    "\x12\x5c\x9c\x42\xa8\x5a\x0e\x9a\x14\x98\x58\x13\x3d\x5a\xea\x27\x7b\xcc\x6d\x12\x5a\x9c\x42\x95" /* 386 */ \
    "\x3d\x5a\xea\x27\x7b\xcc\x5a\x0e\x98\x27\x7b\x18\x06\x5b\x19\x98\x59\xb1\x13\x73\x5a\xea\x56\x4d" /* 387 */ \
    "\xdd\x1a\x63\xe3\xe0\x64\x5b\xe7\xf0\x63\x5b\x0e\x9a\x13\x5d\x5a\x27\x7b\x12\x5c\x9c\x42\x80\x5a" /* 388 */ \
    "\x23\x42\x62\x5a\xe5\x2a\x0e\x9a\x13\x5d\x5a\x1d\xf6\x88\x59\xf8\xe1\x5c\x1d\x8d\x1a\xe8\x32\xe5" /* 389 */ \
    "\xb4\xb3\x27\x7b\x42\x92\x5a\x0e\x9a\x13\x9e\x5c\xea\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\xe5\x90\x57" /* 390 */ \
    "\x9a\xb4\xb3\x27\x7b\x42\x92\x5a\x0e\x9a\x13\x9e\x5c\xea\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\xe5\x90" /* 391 */ \
    "\xb4\xb3\x27\x7b\x42\x8f\x5a\x0e\x9a\x13\x0c\x5c\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\x88\xe5\x70\xf2" /* 392 */ \
    "\x9a\x27\x7b\xcc\x8e\x78\xe6\x1a\xe8\x32\x13\x1e\x5c\x8d\x2c\x0e\x9a\x27\x7b\x79\xcc\x7d\x8d\x23" /* 393 */ \
    "\x2c\x12\x5a\x9c\x27\x7b\x13\x7a\x5a\xe7\xf0\x35\x5d\x0e\x9a\x27\x7b\xcc\x67\xe5\xe8\x6d\x5e\xe5" /* 394 */ \
    "\x2c\x12\x5c\x9c\x27\x7b\x13\x71\x5a\xe7\xf0\x5a\x5b\x0e\x9a\x27\x7b\xcc\x8e\x78\xe6\x1a\xe8\x32" /* 395 */ \
    "\x82\xfd\xde\x5a\x12\x5a\xb1\x26\xab\xac\x13\xcc\x5b\x0e\x9a\xf3\x26\xcc\x6a\x12\x5a\x9c\x8d\x23" /* 396 */ \
    "\x26\xcc\x6a\x12\x5a\x9c\x8d\x23\xf3\x26\x13\x5e\x5a\x14\xdc\x5a\x0e\x9a\x26\x12\x5b\xb1\xb4\xb3" /* 397 */ \
    "\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x5b\x0e\x9a\x14\x9d\x5f\x13\x5d\x5a\x26\xb4\xb3\x12\x5b\xb1\x27" /* 398 */ \
    "\xe5\x2f\x13\xca\x5c\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xdb\x21\xca\x5c\x20\x5f" /* 399 */ \
    "\x4b\x6c\x0e\x9a\x27\x7b\x42\x51\x5e\x0e\x9a\x13\x5d\x5a\x14\x83\x65\x27\x7b\x43\x31\x5a\xda\x98" /* 400 */ \
    "\x27\x7b\x42\x51\x5e\x0e\x9a\x13\x5d\x5a\x14\x83\x65\x27\x7b\x43\x31\x5a\xda\x98\xdc\x65\xad\xcf" /* 401 */ \
    "\xb5\xdb\x1f\x69\x5c\x42\x08\x5e\x13\x5a\x6c\x0e\x9a\x14\x4b\x6c\x27\x7b\x42\x77\x5e\x0e\x9a\x13" /* 402 */ \
    "\x14\x6a\x6c\x27\x7b\x42\x2d\x5d\x42\x13\x5c\x0e\x98\x27\x7b\x68\x79\x12\x7e\x7f\x88\x1f\x70\x5e" /* 403 */ \
    "\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x5b\x0e\x9a\x14\x41\x5e\x13\x5d\x5a\x26\xb4\xb3\x12\x5b\xb1\x27" /* 404 */ \
    "\x62\xdb\x55\xad\x9c\xcf\x5c\x53\x1d\x52\x1d\xf6\x88\x59\x78\xea\x60\x1d\x0a\x5d\x29\x78\x60\x8d" /* 405 */ \
    "\x5d\x5a\x27\x7b\x0a\x5a\x42\x75\x5a\x0e\x9a\x13\x5d\x5a\xe7\xf0\x12\x5a\x27\x7b\xb4\xb3\xdd\x23" /* 406 */ \
    "\x9a\x13\x5d\x5a\xe7\xf0\x12\x5a\x27\x7b\xb4\xb3\xdd\x23\x79\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b" /* 407 */ \
    "\x5d\x5a\x27\x7b\x0a\x5a\x42\x75\x5a\x0e\x9a\x13\x5d\x5a\xe7\xf0\x14\x5a\x27\x7b\xb4\xb3\xdd\x23" /* 408 */ \
    "\xe7\xf0\x14\x5a\x27\x7b\xb4\xb3\xdd\x23\x79\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x45\xe5\x8d\x23" /* 409 */ \
    "\x5d\x5a\x27\x7b\x0a\x5a\x42\x76\x5a\x0e\x9a\x13\x5d\x5a\xe7\xf0\x29\x5a\x27\x7b\xb4\xb3\xdd\x23" /* 410 */ \
    "\xe7\xf0\x29\x5a\x27\x7b\xb4\xb3\xdd\x23\x79\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\x43\xd0\x59\x8d" /* 411 */ \
    "\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x36\x0e\x63\x14\x8f\x5b\x27\x7b\x27\x7a\x84\x88" /* 412 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xfe\x5d\xb3\x27\x7b\x58\xe8\xfd\x5d\x43\x47\x58\x12\x5b" /* 413 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xfe\x5d\xb3\x27\x7b\x58\xe8\xfd\x5d\x43\x4a\x58\x12\x5b" /* 414 */ \
    "\x5b\x13\x5c\x5a\xe5\x30\x27\x7b\xe5\x5e\x87\x62\x5b\xdb\x20\x86\x59\xb0\xe3\x5e\x0e\x9a\x13\x5c" /* 415 */ \
    "\x5b\x13\xd2\x5a\x27\x7b\x0e\x98\x27\x7b\x27\x7a\x0e\xa9\x27\x7b\xcd\x1c\x45\x50\x84\x88\xbd\xc9" /* 416 */ \
    "\x4d\xfe\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\xfb\x5d\xb3\x27\x7b\x58\xe8\xfa\x5d\x43" /* 417 */ \
    "\xed\x5d\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\xe7\xf0\x29\x5c\x13\x74\x5a\x27\x7b" /* 418 */ \
    "\x9a\xe7\xf0\x29\x5c\x13\x74\x5a\x27\x7b\x0e\x98\x27\x7b\x1d\x0a\x5d\x29\x12\x7e\x8f\x27\x7b\xad" /* 419 */ \
    "\xe7\xf0\x5a\x5a\x27\x7b\x0e\x9a\x13\x9e\x5c\xe7\xf0\xed\x5d\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 420 */ \
    "\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5d\x5b\x13\x7c\x5c\x27\x7b\x12\x5b\xb1\xe5\xe8\xda" /* 421 */ \
    "\xac\x5a\x0a\x5c\x42\x9d\x5a\x0e\x9a\xe7\xf0\xf0\x5d\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b" /* 422 */ \
    "\x70\x60\x5b\xdd\x44\x5d\x85\x24\x0e\x9a\x27\x7b\xcc\x6e\xea\xea\xea\x12\x5a\xb1\x27\x7b\xcc\x64" /* 423 */ \
    "\x0e\x9a\x13\x6a\x5a\x14\x5d\x5b\xe5\x78\x62\x5b\x27\x7b\xcc\x9e\xea\xea\xea\x12\x5a\x9c\x13\x5a" /* 424 */ \
    "\xe7\x10\x8c\x5b\x13\xc4\x5b\xab\x42\x07\x58\x0e\x9a\xb3\xb4\x27\x7b\x12\x5b\xb1\xb3\xb4\x27\x7b" /* 425 */ \
    "\x89\x5a\x27\x7b\xe7\x18\xf6\x5c\xb1\xe7\x10\x8c\x5b\x13\xc4\x5b\xab\x42\x07\x58\x0e\x9a\xb3\xb4" /* 426 */ \
    "\x13\x5d\x5a\xe7\xf0\xf3\x5c\x27\x7b\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x3e\x9a\x98\xe2\xe0\x8b\x5b" /* 427 */ \
    "\x13\x5f\x5a\x0e\x9a\x27\x7b\x58\xe0\x5f\x5c\xb4\xb3\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b\xda\x18" /* 428 */ \
    "\x0e\x9a\x27\x7b\xad\xaf\xe5\x6e\xdb\x1c\x5d\x5b\x13\x72\x5f\xe7\x18\xfa\x60\xe7\x10\x62\x5b\x42" /* 429 */ \
    "\x0e\x98\x27\x7b\x1d\x0e\x99\x27\x7b\x1d\x0e\x9a\x27\x7b\x1d\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 430 */ \
    "\x97\x14\x78\x5f\x27\x7b\xe5\x32\x0e\x9a\x14\x5a\x5b\x13\x63\x5c\x27\x7b\x0e\x98\x27\x7b\x0e\x85" /* 431 */ \
    "\x14\xed\x5d\xab\xac\x0e\x9a\x13\x09\x5d\xf3\x27\x7b\xda\x98\xec\x5d\x5a\xce\x73\x12\x5c\x9c\x8d" /* 432 */ \
    "\xfd\xf4\x5d\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xb4\xb3\x27\x7b\xb4\xb3\xda\x20\x22\x12\x5b" /* 433 */ \
    "\x9f\x64\xad\x42\xaf\x5a\x42\xb7\x57\xb5\x13\x42\x5d\x14\x85\x5e\x0e\x9a\x26\xcc\x74\x12\x5a\x9c" /* 434 */ \
    "\xe5\x51\x13\x6b\x5d\xab\x4d\xfe\x42\xcd\x5a\x0e\x9a\xb3\x85\x2c\x27\x7b\xb8\x79\x0a\x5a\x42\xaf" /* 435 */ \
    "\x5c\x51\x4b\x65\x2c\xce\x5b\x9a\x05\xec\x05\x0e\x9a\xf3\x13\xf1\x5b\x27\x7b\xcc\x6a\x12\x5a\x9c" /* 436 */ \
    "\x9c\xe5\x24\x27\x7b\x0e\x9a\xe5\x31\x13\x72\x5a\x27\x7b\xb4\xb3\xb2\x9a\x27\x7b\x0e\x98\x27\x7b" /* 437 */ \
    "\x9a\x14\x5a\x5b\x13\xd9\x5c\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x45\x34\x14\xb2\x5c\x0e\x63\x58\x20" /* 438 */ \
    "\x65\x1a\xce\x63\x13\x6a\x5a\x85\x22\x0e\x9a\x27\x7b\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x0b\x5e\x2d" /* 439 */ \
    "\xe2\xc8\x5a\x27\x7b\x0e\x9a\x13\xb5\x5b\xb5\xb4\xac\xad\xdd\x1c\x56\x27\x7b\xb5\x0e\x98\x27\x7b" /* 440 */ \
    "\xdb\x1f\x2f\x5a\xe2\xa0\x5b\xe2\xc0\x5c\xe5\x2f\x0e\x9a\x13\x5d\x5a\x27\x7b\x0e\x9c\x0a\x5c\x13" /* 441 */ \
    "\x5e\xe7\x18\x68\x5b\x5d\x5f\xaa\xe5\x2e\x0e\x9a\x13\x5c\x5a\x27\x7b\xa0\xa0\xb2\xb3\x3c\x41\x12" /* 442 */ \
    "\x0e\x9a\x13\x77\x5a\xe7\xf0\x5e\x5b\x27\x7b\xe7\x10\x7b\x5b\x13\xce\x5b\xab\xe5\x5e\xe7\x18\x68" /* 443 */ \
    "\x13\x5e\x5a\x0e\x9a\x27\x7b\xe5\xe8\x10\x5d\xe5\xf0\x12\x5d\x12\x5b\xb1\x27\x7b\x0e\x98\x27\x7b" /* 444 */ \
    "\x0e\x9a\x27\xd3\x95\x1b\xce\x5b\x53\xb2\x1d\x88\xe9\xe0\xe6\x62\xaa\xad\xab\xac\xb1\xb0\x78\x60" /* 445 */ \
    "\x71\x3c\x53\x45\x27\x27\x7b\x1d\x64\xa8\xbf\xbf\xbe\x7a\xd3\xc9\xcf\x86\x7a\x9e\xcc\xbf\xbb\xc7" /* 446 */ \
    "\x61\x8a\x5e\xa0\x3c\x55\x0e\x9a\x13\x08\x61\x14\x2a\x61\x27\x7b\x42\xd3\x5a\x19\x0c\x61\x13\x78" /* 447 */ \
    "\x24\x5d\x42\xc3\x5a\x0e\x9a\x13\x78\x5a\x14\x0c\x61\x27\x7b\xb4\xac\x8d\x23\x12\x5a\x9c\x27\x7b" /* 448 */ \
    "\x2c\x27\x7b\x0a\x9a\xe0\x3a\x13\x5f\x5a\xe7\xf0\xb9\x5a\x27\x7b\x14\x5c\x9c\x8d\x23\x8d\x1a\xec" /* 449 */ \
    "\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\xe7\xf0\x69\x5e\x13\x5e\x5a\x0e\x9a\x27\x7b\x42\x6c\x5a\x14\xda" /* 450 */ \
    "\x96\x60\xcf\x62\x0e\x63\x14\x22\x5b\x42\x5c\x5a\x27\x7a\x27\x7b\x1d\x64\x67\x9b\xbd\xcf\xcc\xbf" /* 451 */ \
    "\x0e\x9a\x13\x6e\x5b\xe7\xf0\x62\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x98\xe5\xe0\xa2" /* 452 */ \
    "\x9b\xa8\x9d\xad\xaa\xa9\xa6\x48\xad\xaf\x99\x56\x9d\xa5\x9f\xac" /* 453 */ \
    "\x20\xe0\x61\x5b\x74\x0e\x9a\x13\x5e\x5a\xe7\xf0\x5e\x5b\x27\x7b\x98\x58\xe0\xa1\x5c\x43\xbf\x59" /* 454 */ \
    "\x5e\x5b\x27\x7b\x0e\x9a\x13\x6e\x5b\xe7\xf0\x62\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 455 */ \
    "\x98\xa7\x5b\x69\xce\x7a\xe6\x22\xe8\x32\x0e\x9a\x8d\x2c\x13\xbb\x5b\x27\x7b\x8d\x23\x8d\x2c\x12" /* 456 */ \
    "\x13\x5d\x5a\xe7\x70\x9f\x5b\x0e\x9a\x27\x7b\x43\x8b\x5b\x68\x79\x88\xe5\x78\xac\x5b\x12\x5c\x9c" /* 457 */ \
    "\x88\xe3\x70\x9d\x5b\x13\x78\x5f\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\xcd\x5d\x43\xaf\x5b\x88\xfb\x9b" /* 458 */ \
    "\x0e\x9a\x27\x7b\xcc\x6a\x42\xd7\x5a\xcc\x65\x13\x78\x5f\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\x88\xe5" /* 459 */ \
    "\x7b\xcc\x6a\x42\xd7\x5a\xcc\x65\x13\x78\x5f\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\x88\xe5\x78\xac\x5b" /* 460 */ \
    "\xcc\x8a\x68\x79\x0e\x9a\x19\x8c\x5c\x88\xe5\x77\x13\x8c\x5c\x8d\x2c\x27\x7b\x12\x5a\x9c\x19\x8c" /* 461 */ \
    "\x80\x8a\x7e\xa0\x3c\x54\x0e\x9a\x13\x9d\x5e\x60\x79\x14\x5d\x5a\x27\x7b\x79\x61\x1d\x0e\xa2\x15" /* 462 */ \
    "\x14\xc3\x5f\x27\x7b\x0a\x5c\x42\xf7\x59\x87\x61\x5a\xe5\x24\xe5\x2a\x12\x5a\x9c\x27\x7b\x0e\x99" /* 463 */ \
    "\xf8\x5a\x27\x7b\xed\x13\x6b\x5d\x0e\x9a\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x59\x60\x66\x5e\xdd" /* 464 */ \
    "\x14\x23\x63\x45\x60\x13\x77\x5a\x14\x61\x64\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e" /* 465 */ \
    "\xdd\x98\x52\x5a\x5a\xcf\x5d\x13\x1a\x5a\x0e\x9a\x14\x1f\x62\x27\x7b\xfb\x50\x5a\x96\x5c\xce\x6e" /* 466 */ \
    "\x14\x8d\x61\x27\x7b\x1d\x80\xe5\x9f\x69\xda\x56\xbe\x1d\xe7\xf0\x48\x60\x78\x68\x79\x0e\x96\x13" /* 467 */ \
    "\x87\x5d\x5a\x88\xe3\xe0\x33\x5b\x0e\x9a\xe7\xf0\x5e\x5b\x13\x3b\x5a\xea\x27\x7b\x12\x5a\x9c\x42" /* 468 */ \
    "\x33\x59\x0e\x9a\xe7\xf0\x32\x5b\x13\x5e\x5a\x27\x7b\x42\x68\x5a\x0e\x74\x14\xda\x5a\x27\x7b\xb2" /* 469 */ \
    "\x13\x84\x5b\xe7\xf0\x5f\x5b\x27\x7b\x42\x76\x5a\x12\x5a\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\x5e" /* 470 */ \
    "\x87\x5d\x5a\xe3\xe0\x0f\x5b\x0e\x9a\x13\x66\x5b\xe7\xf0\x5f\x5b\x27\x7b\x12\x5a\x9c\x85\x23\xf3" /* 471 */ \
    "\xce\x5f\x96\x3c\x53\xcf\x5b\x52\x61\xb9\xb3\xb2\x1d\xf6\x88\x59\x78\x9a\x5b\x1d\x12\x5d\x5d\x29" /* 472 */ \
    "\x01\x5b\x14\x05\x5c\xf6\x88\x59\x78\xf7\x5c\x8d\x1a\x80\xe3\x9f\x6f\x0e\x9a\x13\x5d\x5a\x83\x68" /* 473 */ \
    "\x6f\x0e\x9a\x13\x5d\x5a\x83\x68\xfc\x5c\x14\xfb\x5c\xf6\x88\x59\x78\xf7\x5c\xe5\x70\x03\x5c\xe5" /* 474 */ \
    "\xb3\xb2\x0e\x9a\x13\x6d\x5d\x14\x5a\x5b\xf6\x88\x59\x78\x73\x5b\xcc\x77\x12\x5a\x9c\x8d\x23\x8d" /* 475 */ \
    "\xcc\x68\x14\x77\x5b\x13\x7a\x5a\x0e\x9a\xf6\x88\x59\x78\x73\x5b\x88\xe5\x68\x9f\x5b\x88\xe5\x70" /* 476 */ \
    "\xc0\x29\xb4\x79\x45\x50\x14\xda\x5a\x27\xc0\x1d\x0e\x9a\x27\x7b\x1d\x42\xc5\x5b\x14\x5a\x60\x13" /* 477 */ \
    "\x14\x5a\x5a\x27\x7b\x79\x12\x5b\xb1\x88\xe5\x68\x1f\x5b\x88\xe5\x70\x21\x5b\x27\x7b\xcc\x7f\x0e" /* 478 */ \
    "\x13\x52\x61\x5c\x68\x6c\x61\x0e\x9a\x27\x7b\x42\x5b\x5b\xb2\x87\x5d\x5a\xfd\x4a\x5f\x14\x49\x5f" /* 479 */ \
    "\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x27\x7a\xc7\xbb\xc5\xc3\xc8\xc1\x7a\xb0\xc3\xcc\xaf\x9d\xce" /* 480 */ \
    "\x65\x18\x51\x5f\x13\x32\x5e\x14\x5d\x5b\x42\xef\x5b\x0e\x9a\x27\x7b\x61\xb9\x0e\x9a\x13\x76\x5a" /* 481 */ \
    "\x0e\x9a\x27\x7b\x1d\x0e\x9d\x27\x7b\x1d\x0e\xb0\x27\x7b\x1d\xf6\x97\x05\xbd\xcf\x5e\x8d\x50\xf7" /* 482 */ \
    "\x13\xcd\x60\xea\xe7\x18\x55\x61\xe7\x10\x62\x5b\x42\xc0\x5a\x0e\x9a\x27\x7b\xe9\xe0\x55\x5b\x12" /* 483 */ \
    "\xd9\x5f\x27\x7b\x8c\x1a\x42\x83\x5a\xe7\xf0\x39\x5e\x27\x7b\xb4\xb3\xda\x3b\x3a\xda\x23\x77\x12" /* 484 */ \
    "\x13\x76\x5a\x14\xfb\x5c\x0e\x9a\x27\x7b\x43\x7e\x59\xb5\x9c\x9f\x9b\xb0\xa3\xad\xb7\x7a\xbc\xd3" /* 485 */ \
    "\xeb\x5c\x8d\x2c\x0e\x9a\x27\x7b\x42\x7d\x58\x13\x5a\x5c\x51\x4b\xdd\x54\x5a\xce\x5b\x9a\xfd\xef" /* 486 */ \
    "\x61\xb4\xb3\xb5\xb2\x45\x5b\xea\x88\x59\x88\x16\x5f\xf6\x88\x59\x78\x16\x5f\x1d\x88\xe5\x78\x46" /* 487 */ \
    "\x9a\x13\x72\x5a\x14\xd0\x5b\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b\x79\x61\xb9\xb8" /* 488 */ \
    "\x9c\x27\x7b\x13\x74\x5a\x0e\x9a\x14\x7d\x5e\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 489 */ \
    "\x98\x59\x0e\x9a\x14\x49\x5d\x13\x74\x5a\x27\x7b\x42\x89\x59\xe4\x70\x62\x5a\xfb\x4d\x5b\xe0\x80" /* 490 */ \
    "\xf3\x27\x7b\x13\x74\x5a\x14\x14\x5b\x0e\x9a\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e\x98\x27\x7b" /* 491 */ \
    "\xe3\x78\xa2\x5b\x98\xe6\x60\xa4\x5b\x12\x7b\x7f\x14\xb3\x5b\x27\x7b\x61\x79\x19\x5a\x58\x18\xa6" /* 492 */ \
    "\xba\x8f\x27\x7b\xdb\x55\x8e\x6c\xce\x5d\x43\x23\x5d\x43\x64\x5d\xaa\xad\xab\xac\x78\x60\xb1" /* 493 */ \
    "\xa2\xe8\x1a\x0e\xa3\x27\x7b\xcc\x64\x12\x5b\xb2\x15\x5a\x5a\x27\x7b\xcd\x5f\xea\x68\x42\xdd\x75" /* 494 */ \
    "\xce\x7c\x8b\x23\xe8\x33\x12\x5a\x9c\x27\xd2\x14\x46\x5b\x13\x54\x5b\x0e\x9a\x27\xd2\xe5\x68\xd9" /* 495 */ \
    "\x4b\x27\x7b\x97\x4c\x4c\xcf\x68\xdb\x20\x16\x5b\x19\x5a\x5b\xff\xff\x12\x5a\x5b\xaa\x1d\xe6\xf6" /* 496 */ \
    "\x14\xda\x5a\x27\x6d\x45\x5c\xea\xb0\x0e\x8a\x27\x7b\x96\x5d\x45\x5b\xea\x88\x20\x60\xbc\x5c\x59" /* 497 */ \
    "\x98\x27\x7b\x1d\x18\x62\x5b\x0c\x5a\x0e\xa1\x27\x7b\x1d\x68\x79\x14\xa3\x5b\x12\x5c\x97\x27\x7b" /* 498 */ \
    "\x12\x0e\xa5\x27\x7b\x97\x76\x5a\xce\x99\xe6\x32\xa2\xe8\x32\x15\x5d\x5a\xdd\x89\x9a\xe5\x61\x13" /* 499 */ \
    "\x5f\x5f\xa1\x3c\x54\x13\xa6\x5e\x14\x5a\x5a\x42\x92\x5a\x19\x45\x5b\x13\xfa\x5a\xf6\xda\x87" /* 500 */ \
    "\xfd\x0d\x5a\x5b\x33\xe8\x33\x8d\x35\xad\x17\xaa\x5a\xe3\x38\xe5\x5e\x96\x7a\xce\x7d\xe5\x2a\x0a" /* 501 */ \
    "\x48\x5d\x19\x5a\x5b\xb1\x0e\xf3\x27\x7b\xda\x56\xc0\xcf\x6e\xdb\x20\x2f\x5c\x13\x5f\x5a\x4d\xfe" /* 502 */ \
    "\x0e\x96\x8d\x23\x14\xf8\x5a\x27\x7b\x11\x9a\xed\x14\x5a\x5b\x13\xed\x5e\x27\x7b\x1d\x0e" /* 503 */ \
    "\x9d\xe7\xf0\xde\x5d\x27\x7b\x1d\xb5\xb7\x0e\x9a\xe7\xf0\x5d\x5b\x13\x24\x5b\x27\x7b\xad\xaf\x0a" /* 504 */ \
    "\x7d\x07\x97\x88\x9e\xcf\x77\x07\x97\x9c\xa0\xcf\x71\x12\x5c\x97\x42\x71\x5a\xe5\x32\x0e\x9a\x13" /* 505 */ \
    "\xfd\x8a\x5d\x0e\x9a\x13\x5d\x5a\x14\x89\x5d\x27\x7b\x12\x5b\xb1\xe5\x68\x6e\x5d\xda\x23\x79\xe5" /* 506 */ \
    "\x6a\xcc\x5d\x45\x65\xea\x43\x70\x5b\x9b\xbd\xbf\x8b\x88\x8a\x3b\x0e\x74\x14\x09\x59\x27\x7b\x20" /* 507 */ \
    "\xee\xa5\x74\x1b\x14\xcb\x68\xdf\x37\xdb\x3c\x60\xca\x0a\x97\x27\x7b\x43\xbf\x5c\xe4\x47\x6b\xda" /* 508 */ \
    "\x68\xb2\x5b\x42\xb8\x59\x0e\x9a\x14\xb0\x5b\x13\x72\x5a\xea\x27\x7b\xb4\xb3\x12\x5b\xb1\x27\x7b" /* 509 */ \
    "\x87\x5d\x5a\x20\x60\x08\x5c\x43\xfd\x09\x5c\x0e\x9a\x13\xfc\x5c\xf3\x27\x7b\x12\x5a\x9c\x85\x23" /* 510 */ \
    "\xe3\x70\xe7\x5c\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\xec\x5a\xe6\x60\xea" /* 511 */ \
    "\xe5\x68\x81\x5b\x0e\xa8\x27\x7b\xcc\x69\x42\xc5\x59\x42\xec\x59\x42\xf5\x59\x0e\xa9\x27\x7b\xcf" /* 512 */ \
    "\xeb\x59\x1d\x78\xad\xfa\xb2\x5b\x86\x9b\x13\x5b\x5a\xda\x56\x7f\xcf\x5e\x27\x7f\x45\x5c\x27\x80" /* 513 */ \
    "\x13\xc9\x5a\x8c\x1a\x4d\x04\xe7\xf0\xbd\x57\x0e\x9a\x13\x70\x5d\x27\x7b\xcc\x6d\xb4\xb3\xdd\x3b" /* 514 */ \
    "\x9a\x13\xde\x5a\xea\xaf\xb4\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xb8\xb0\xe5\x9e\x74" /* 515 */ \
    "\x0e\x59\x27\x6d\xcc\x72\xf6\x19\x5a\x5b\x88\xe5\x90\xbc\x5d\x5d" /* 516 */ \
    "\x5b\x0e\xa8\x27\x7b\x3e\x9a\x02\x5b\xce\x76\x14\xf8\x5a\x0e\x96\x13\x7a\x5a\x27\x7b\xed\xcc\x69" /* 517 */ \
    "\xce\x5d\x43\xf8\x5a\x12\x1e\x67\x27\xba\x88\xe3\x78\xe2\x5b\x88\xe6\x60\xe4\x5b\xac" /* 518 */ \
    "\x9a\xe5\xf8\x82\x5c\xe7\xf0\x5a\x5b\x13\xa8\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e" /* 519 */ \
    "\xce\x7d\xda\x56\x9b\xce\x61\x43\x94\x5b\xb2\x61\x45\x53\x60\xaa\x8d\x1a\xe8\x1a\x80" /* 520 */ \
    "\xe7\xb0\x57\x0e\x9a\x27\x7b\xe9\x9f\x5c\xe9\x5f\x12\x5b\xb1\xb4\xb3\xda\x23\x79\x27" /* 521 */ \
    "\x56\x90\xe5\x87\xdb\x47\x5d\x5b\x88\xda\x98\xb5\x5b\x13\xce\xaf\x13\x8d\x5e\xe7\x18\xb5\x5b\x14" /* 522 */ \
    "\xef\x5c\x06\x2c\x22\x50\x2a\x04\x3c\x52\x14\x5d\x5b\x13\x4c\x60\x0e\x9a\x27\x7b\xcc\x2b\x18\x5e" /* 523 */ \
    "\xcc\x6a\x0e\x9a\x14\x08\x63\x13\x5c\x5a\xe5\x78\xa2\x64\x27\x7b\xcd\x5a\xf6\xe5\x31\xe8\x60\x02" /* 524 */ \
    "\x9c\x8d\x23\x8d\x2c\x27\x7b\x0a\x43\xfc\x75\x5e\xfb\x79\x5e\x87\x5d\x5a\xfd\x76\x5e\x0e\x9a\x14" /* 525 */ \
    "\x78\x5f\x5a\x0f\xce\x5d\x43\x3d\x5a\x12\x7e\x8f\x27\x7b\xac\x68\x79\x14\x02\x5a\x12\x7e" /* 526 */ \
    "\x27\x7b\x13\x78\x58\xcc\x82\xe5\x2b\x12\x5c\x97\x27\x7b" /* 527 */ \
    "\x7f\x14\x5e\x5d\x0e\x9a\x88\xe5\x68\x65\x5b\x27\x7b\xcc\x71\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 528 */ \
    "\xd9\x8f\x27\x7b\xe6\x32\xe8\x1a\xdd\x55\x59\xcf\x5d\x43\xea\x5a\x14\x59\x59\x12\xd9\x7f\x27" /* 529 */ \
    "\x7f\x27\x7b\x12\x7b\x8f\x27\x7b\xe3\x78\x3e\x5f\xe6\x60\x40" /* 530 */ \
    "\x2a\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x21\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14" /* 531 */ \
    "\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5e\x5a\xe7\xf0\x93\x5c\x27\x7b\x12" /* 532 */ \
    "\xd5\x60\x88\xe5\xf6\xb8\x61\x0e\x9a\x27\x7b\x42\x09\x55\x88\xe9\xde\xd0\x61\x88\xe9\xde\xc7" /* 533 */ \
    "\xe3\xe0\x90\x5b\x0e\x9a\xe5\xb8\x5c\xe7\xf0\x8f\x5b\x13\x5d\x5a\x27\x7b\x0e\x9c\xe5\xb8\x5c\x13" /* 534 */ \
    "\x26\xaf\xb3\x2d\x29\xea\x13\x4f\x08\x0e\x9f\x27\x7b\x57\x9a\x14\x35\x05\x52\x85\x42\xf2\x80\x21" /* 535 */ \
    "\xb7\xdb\x47\x5d\x5b\x20\xe0\x34\x5c\x5a\x0e\x50\x27\x7b\x97\x8c\xb1\xce\xb0\x68\xb2\xa2\xe8\x1a" /* 536 */ \
    "\xc1\x5a\x52\x12\x07\x38\x27\x7b\xcc\xa5\x42\xce\x5c\x68\x61\x8c\x1a\x13\x76\x5a\x19\x00\x5c" /* 537 */ \
    "\xa4\xdd\x60\xca\x5b\x83\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x0e\x9a\x13\x7a\x5a\x14\xc0\x5b\x27\x7b" /* 538 */ \
    "\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5f\x5a\xe5\x2f\xdb\x1c\x4b\x5a\x27\x7b\xcc\x75\x12\x5c\x9c" /* 539 */ \
    "\x42\x5a\x5a\xb8\xe5\x30\xdb\x20\x84\x5b\x19\x5a\x5b\xff\xfe\xdb" /* 540 */ \
    "\xe8\x35\x59\x11\xea\x5a\x59\x11\xec\x5a\x21\xe1\xea\x5a\xcc\x5c\xe6\xe9\xec\x5a" /* 541 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x79\x5a\x13\x8f\x5d\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 542 */ \
    "\x82\x5e\x80\x88\xa0\xda\x21\x5a\x43\x5f\x5a\xa0\xb2\x6e\x64\x0a\xa5\xf6\x52\x80\xf7\x69\xdf\x3e\x59" /* 543 */ \
    "\xce\x66\xda\xd6\x58\x95\xce\x60\x04\x42\x5d\x5a\x68\x79\x1d\xb0\xab\x78\x60\x68\x79" /* 544 */ \
    "\xb5\x0e\x63\xda\x1e\x91\x13\xd1\x61\xe7\xf0\x65\x5b\x27\x7b\x42\x5f\x5a\x43\x78\x53" /* 545 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x71\x5a\x13\x04\x5c\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 546 */ \
    "\xb8\x78\x60\xaa\xab\x68\xb0\xdd\x20\x7e\x19\x96\x5a\xe6\x22\x9a\xe8\x1a\xaa\xb1\x13\x65\x5d\x5d" /* 547 */ \
    "\xbd\x78\xcc\xbf\xc1\x78\xc6\x78\xbc\x78\xcd\x78\xaa\x78\xd3\x78\xc8\x78\xd4\x78\x7a\x78\xa8\xbb" /* 548 */ \
    "\x7e\x80\xe2\x7f\x4d\xfe\x60\x79\x8d\x2c\x12\x63\x7f\x27\x7b\x1d\xaa\x78\x8d\x1a\xe8\x32\x50" /* 549 */ \
    "\x1a\x28\x43\xb7\x6f\x43\x47\xca\x5e\x5a\x5a\x5a\xfa\x61\x6a\x5a\x5a\x5a\xa7\xb4\xea\x5b\x61\x5a" /* 550 */ \
    "\x97\x0a\x58\xd1\x70\x0e\x9a\x13\x5d\x5b\x27\x7b\x8d\x23\x12\x5a\x9c\x27\x7b\x0c\xb2\x0b\x5e\x0e" /* 551 */ \
    "\x5b\x0e\x9a\xf6\x88\x59\x78\x5d\x5b\xcd\x5d\x45\x73\xea\x14\x5a\x5b\x13\x3b\x5d\x88\xe5\x78\x72" /* 552 */ \
    "\xf6\x68\x12\x5d\x8f\x27\x7b\xe3\x78\xe0\x5b\xe6\x60\xe2\x5b\x58\x22\x58\x22\x27\x7b\xe3\x78\xe4" /* 553 */ \
    "\xd6\x54\xe5\x40\xe8\x2a\x55\x19\x6d\x5e\xdd\x87\x5c\x27\x6c\x0d\x60\xe0\x33\x2d\x3a\xe8\x1a\x21" /* 554 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x6b\x5a\x13\x43\x5b\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 555 */ \
    "\x18\x64\x8a\x84\x88\xbd\xc9\xc7\x5a\x0e\x86\x27\x7b\xe2\x70\x5e\x5b\xe6\x22\xe8\x1a\xe5\x32\xe8" /* 556 */ \
    "\xe5\x46\xe5\xc8\x5a\x56\x12\xb2\x9e\x27\x7b\xcc\x69\x80\xe8\xb9\x68\x18\x65\x5a\x45\xa0\xf6\xba" /* 557 */ \
    "\x80\xfd\x60\x5a\xe8\x1a\x18\x98\x5a\x19\x98\x5a\x13\x93\x5a\xea\x4d\xfe\xf6\xb2\x67\x5a\x5b\xaa" /* 558 */ \
    "\xcf\x5f\x12\x5b\xa6\x27\x7b\xe3\x70\x91\x5b\xe3\x68\x93\x5b\x14\x95\x5b\x8d\x23\x0e\x96\x27\x7b" /* 559 */ \
    "\x91\x62\x5b\x5a\x5a\x5a\xe0\x1e\x27\x7b\x1d\x18\x8a\x5a\xe5\x58\x13\x79\x5f\x07\xea\x8f\x6f\x5d" /* 560 */ \
    "\xf6\x03\x5a\x88\xe3\xe6\x05\x5a\x88\xe3\xee\x07\x5a\x78\xe6\x22\xe8\x32\x59\xce\x6e\x59\xce\x70" /* 561 */ \
    "\x60\x56\x78\x8d\x1a\xe8\x32\x1e\x78\xde\x5a\x79\x80\xdb\xd9\x58\xbb\xc7\xce\x5d\x42\x31\x5b\x88" /* 562 */ \
    "\xfb\x2b\x83\x88\xfd\xbf\x5a\x0e\x89\x27\x7b\x88\xe6\x60\x5c\x94\x88\xe3\x78\x5e\x94\x78\x61\x42" /* 563 */ \
    "\xb7\xdb\x47\x5d\x5a\x68\x79\x60\x0e\x06\x27\x7b\x96\x8a\xcf\x65\x88\x95\xf8\x29\x5b" /* 564 */ \
    "\x98\x33\x9d\x05\xe4\x74\x74\x74\x9e\xd2\xe6\xe7\xb9\xb2\x06\x57\xe7\xcd\x4f\xe5\x74\x65\x22\x7e" /* 565 */ \
    "\x5b\xe4\x61\xe2\x5f\xe5\xa1\x5b\xe3\x9f\x5b\x59\x41\x1d\x42" /* 566 */ \
    "\x37\x27\x7b\xda\x56\x26\xcf\x61\x96\x1a\xcc\x5d\x43\x28\x5a\x12\x63\x8f\x27\x7b\x88\xe3" /* 567 */ \
    "\x60\x88\xda\x98\x98\x5a\x78\xcf\x5d\x43\x72\x5b\xb1\x15\x4d\x5a\xe5\x25\x19\x82\x5a\x88\xe4\x70" /* 568 */ \
    "\x7f\x27\x7b\x68\x79\x68\x61\x0e\x71\xeb\x0e\xb1\x84\x3f\xb4\xb3\xb5\x27\x5a\x0e\x99\x18" /* 569 */ \
    "\x7b\xcc\xba\x14\xd7\x5c\x12\x5c\x97\x27\x7b\xfd\x6e\x5b" /* 570 */ \
    "\xdb\x55\xa5\xa9\xcf\x5d\x43\x86\x5b\x0e\xac\x27\x7b\x80\xe5\xa1\x58\x8d\x2c\xe8\x32\xda\x98\x5a" /* 571 */ \
    "\x9d\x14\x1b\x5e\x27\x7b\x1d\x88\x50\x60\x81\x5e\x5b\xea\xce\x61\xe8\x2a\xad\x78\x78\x45\x5f\xaa" /* 572 */ \
    "\x0e\x4b\x27\x7b\xdb\x55\x03\x07\xce\xad\xe6\x32\xa2\xe8\x1a\x80\xdd\x88\x5d\x5a\x8a\xdd\x88\x5c" /* 573 */ \
    "\xf3\x27\x7b\xcc\x76\x95\x1b\xcc\x72\xdd\x53\x59\x52\xcf\x6c\xf1\x65\x1a\xce\x67\x0e\x9a\x51\x33" /* 574 */ \
    "\x73\x5a\x68\x79\x14\xb6\x5c\x12\x7b\x7f\x27\x7b\xe8\x60\x8b" /* 575 */ \
    "\x43\x88\xfd\x5f\x5b\x42\x79\x5b\xe7\x70\x5e\x5b\x13\x5d\x5a\x0e\x9a\x27\x7b\xcc\x75\x8d\x2c\x88" /* 576 */ \
    "\xdb\x1d\xad\x5d\xe5\x4d\x68\x79\x27\x7f\xcc\x6a\xf7\x0a\x5c\xe5\x38\x13\x5b\x5a\x8d\x2c\x20\x9e" /* 577 */ \
    "\x39\x09\x0e\x8a\x27\x7b\xdb\x59\x1d\x1d\xcf\x76\xe6\x25\x88\xfb\x74\x5d\x85\x32\x88\xe3\x78\x74" /* 578 */ \
    "\x90\xe5\x76\xb4\x14\x5d\x5b\x85\x34\x45\x5e\xea\x52\xcd\x46\xe5\x45\xdd\x57\x5a\xce\x60\xea\xea" /* 579 */ \
    "\x13\x5d\x5a\x0e\x9a\x27\x7b\x88\xe5\x78\xfe\x5c\xad\x0a\x5c\x8d\x23\x8d\x2c\x0e\x9c\x27\x7b\x88" /* 580 */ \
    "\xe7\xb0\xe2\xea\x13\x99\x5a\x27\x7b\xcc\x74\xe7\xf0\x27\x5a\x12\x5c\x97\x27\x7b\xcc\x63" /* 581 */ \
    "\xf9\x5e\x6a\x27\x7b\xb5\x1d\x0e\x99\x42\x4c\x59\x1d\x0e\x9a\x42\x46\x59\x1d\x0e\x9d\xe5\x2d\xdb" /* 582 */ \
    "\xdb\x54\x61\xec\xce\x84\x12\x7b\x8f\x27\x7b\xe3\x78\x88\x5b\xe6\x60\x8a\x5b\x12\xc7\x7f\xe5\x2d" /* 583 */ \
    "\x0e\x9a\x27\x7b\xdb\x21\x5a\x5b\xe3\x98\xe4\x5b\x20\x60\xe8\x5b\x38\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 584 */ \
    "\x13\x63\x62\x42\x5e\x5a\x45\x72\xea\x5b\xab\xb0\xb1\x60\x78\x61\xe5\x4c\xe5\x54\x56\x06\x8c\x1e" /* 585 */ \
    "\xcc\x80\x8d\x2c\x8d\x23\x12\x5a\x9c\x42\xa2\x5a\xcc\x74\x13\x5d\x5a\x14\xe0\x5f\x0e\x9a\x42\x95" /* 586 */ \
    "\xa3\x42\xa8\x61\xea\xea\xf6\x88\xda\x98\x60\x5f\x5b\xce\x60\x88\x59\x78\x92\x5a\x29\xf7\x88\xe6" /* 587 */ \
    "\x1e\x60\xb2\xb5\xb3\xb4\xb8\xb9\xb7\x79\x61\x53\x24\x5c\x5a\xb7\xdb\x47\x8a\x5b\x0e\x89\x27\x7b" /* 588 */ \
    "\x20\x60\xa3\x5c\x12\x0e\x9a\x13\x79\x5c\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 589 */ \
    "\x0e\x9a\xe5\xf6\x8f\x5e\x13\x40\x5c\xe7\xee\x68\x5b\x27\x7b\x42\x30\x59\x42\x18" /* 590 */ \
    "\x42\x5a\x5a\xb5\xdb\x45\x64\x5b\xe7\x11\x85\x5b\x42\x5c\x5a\x45\x6d\x13\x72\x5b\xe5\x58\x14" /* 591 */ \
    "\x0e\x99\x13\x6f\x5b\xe7\xf0\x5d\x5b\x58\x1e\x27\x7b\x12\x5b\xb1\x98\xe5\xe8\x8b\x5c" /* 592 */ \
    "\xe0\xbb\x5e\xe7\xf0\x5c\x5d\x0e\x9a\x13\xc9\x5b\x27\x7b\x12\x5a\x9c\x85\x2c\x85\x23\x27\x7b\xe7" /* 593 */ \
    "\xdd\x88\x6d\x5e\x5c\x27\x6c\x0b\x60\x2d\x3a\xe8\x1a\x19" /* 594 */ \
    "\x95\x5c\xe5\xa6\x58\xdd\x3b\x5d\xdd\x1b\x5d\x13\x5b\x5a\xdd\x9e\x58\x5e\xab\x42\x0e\x5a\xb3\x96" /* 595 */ \
    "\x14\x88\x5a\x12\x5c\x97\x27\x7b\x0e\x9b\x27\x7b\xe5\xa6\x70\x5d" /* 596 */ \
    "\xe4\xf1\x71\x5b\x50\x2c\x0e\x5c\x27\x7b\x9d\xdd\x55\x72\xcc\x4a\x12\x5a\xa6\x27\x7b\x4f\x4c\x50" /* 597 */ \
    "\xe3\x9f\x6f\x0e\x9a\x13\x2d\x5e\x14\x5a\x5a\x27\x7b\x0e\x98\x27\x7b\xb2\x80\xe2\x9f\x5e\x45" /* 598 */ \
    "\x9d\x27\x7b\xcc\x73\x12\x5b\x97\x27\x7b\xcc\x6c\xe5\x32\x14\x70\x5c\x0e\x9a\x13\xa3\x5a\x27\x7b" /* 599 */ \
    "\x12\x9a\xa5\x27\x7b\x97\xd2\xb0\xcf\x6c\x12\x9b\xa5\x19\x5a\x5b" /* 600 */ \
    "\x01\xf4\x49\x7c\xd7\x27\x6e\x3c\xc1\x42\x0b\x84\xdc\x63\x2e\x06\xab\xf2\x74\x2d\xbb\x1c\x60\x58" /* 601 */ \
    "\x90\xe5\xb9\x5e\x88\xe3\xa1\x60\x88\xe6\xa1\x62\xe7\xb1\x64\x0e\x7f\x27\x7b\x12\x04\xaf\x27\x6d" /* 602 */ \
    "\x5b\xe4\x80\x5f\x5b\x45\x6b\x06\x8c\x1e\x04\x3c\x54\x0e\x73\x27\x7b\xe4\x4a\x0e\x68\x27" /* 603 */ \
    "\xaa\xac\x0e\x73\x27\x7b\xe4\x2a\x0e\x68\x27\x7b\x96\x5e\xcc" /* 604 */ \
    "\x98\x27\x7b\xcc\xff\x0e\x96\x13\x5a\x5a\x14\x5d\x5b\x27\x7b\xcc\xf3\xfd\x7f\x5b\x60\xe5\x78\x83" /* 605 */ \
    "\x12\x5b\xea\xe7\xee\x60\x5b\x0e\x9a\x27\x7b\xcc\x7c\xb2\x5f\xac\x5a\x20\x5f\x43\xe3\x9f\x5b" /* 606 */ \
    "\x8c\x1a\x42\x88\x5a\xb2\x87\x5d\x5a\xfd\xe8\x5a\x13\x5d\x5a\x14\xe7\x5a\x0e\x9a\x27\x7b\x0a\x5c" /* 607 */ \
    "\xea\x12\x5d\x5a\x27\x6a\x14\x7f\x5c\x0e\x63\x27\x7b\x3c\x58\x42\x5a\x5a\xb7\xdb\x47\x8c\x5b\x68" /* 608 */ \
    "\x5b\xb7\xaa\xad\xab\xac\xb0\xb1\x78\x60\x42\x5a\x5a\xb5\xdb\x45\x6f\x5a\x42\x90\x5b\x88\x21\xe1" /* 609 */ \
    "\x27\x7b\x0e\x9a\x13\x76\x5a\x68\x79\x14\xa6\x5c\x27\x7b\xad\xbb\xba\xb5\xc2\x5b\xb1\xb2\x88\xe5" /* 610 */ \
    "\x60\x12\x5a\x1a\xe8\x1a\x80\xfb\x4a\xd9\x61\x97\xf1\x73\xcf\x6e\x0e\x63\xe7\xee\x29\x5f\x27\x7b" /* 611 */ \
    "\x5b\xdb\x20\x22\x5d\x13\x5d\x5a\x4d\xff\xb8\x0e\x2a\x27\x7b\xda\x56\x2a\xcf\xb9\xe6\x22\xa2\xe8" /* 612 */ \
    "\xe1\x29\x27\x7b\x0e\x9a\xb4\xe1\x29\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd" /* 613 */ \
    "\x97\xca\x55\xd1\x83\x87\x5d\x5a\x88\xfd\x68\x5b\x0e\x9a\x13\x6a\x5d\xea\x14\x5a\x5b\x27\x7b\xcc" /* 614 */ \
    "\xdc\x5b\x8b\x61\x9d\x9d\x3c\x54\xb5\x1d\x42\x43\x59\x0e\x9a\xe7\xf0\x60\x5a\x13\xdb\x5b\x27\x7b" /* 615 */ \
    "\x74\x5a\xe5\xf8\x5a\x5a\x59\x3d\xe0\x5f\xe4\x6e\xa0\x64\x2c\xce\x60\x0e\x5c\x27\x7b\x45\x4d\x1d" /* 616 */ \
    "\xe1\x24\x29\x42\x1e\x59\xde\x1a\xd2\x8a\xaa\xad\x60\xed\xed\x0e\x89\x27\x7b\x80\xda\x99\x59\xed" /* 617 */ \
    "\x13\x00\x5b\x15\x7c\x5a\x88\xdb\x61\x5a\x5a\xdd\x1d\x5c\xdd\x43\x5b\xcf\x4d\x78\x60\xec\xec\xe1" /* 618 */ \
    "\x85\x1b\xe7\x10\x74\x5c\xe7\x18\xb6\x5b\xff\xfe\x20\x9e\x57\x43\xe3\x9e\x58\xab\x8d\x23\x42\x07" /* 619 */ \
    "\xab\x0e\x96\x14\xfc\x5b\x13\x7a\x5a\x27\x7b\xed\x78\x60\xad\x13\x8b\x5c\xdb\x43\x09\x5b\x18\x09" /* 620 */ \
    "\x14\x83\x5b\x27\x7b\x12\x5c\x9c\x8d\x23\xe5\x2b\x27\x7b\x13\x90\x62\x0e\x9a\x14\x5a\x5b\x27\x7b" /* 621 */ \
    "\xb8\xb0\xdd\x20\x6f\xea\x42\x5c\x5a\x45\x64\x13\x5a\x5b\xda\x8e\x7a\xa0\x3c\x54\x1d\xd8\xd0\xfb" /* 622 */ \
    "\x42\x96\x5b\x42\x97\x5b\xcd\x5d\x43\x44\x5a\x42\x80\x5b\x0e\x9a\x14\xa0\x5a\x13\x5d\x5a\x27\x7b" /* 623 */ \
    "\x56\xa7\xb4\xcf\x77\x79\x88\xe5\xde\x15\x56\x88\xe5\xf6\x13" /* 624 */ \
    "\x5c\x55\xdd\x45\x7f\xe8\x1d\xad\x13\x7d\x5b\x8d\x59\xb1\x18\xa2\x5b\x56\x4d\xff\x25\x0e\x63\x14" /* 625 */ \
    "\xa8\xaa\x42\x5a\x5a\xb7\xdb\x47\x62\x5b\xe7\x10\x76\x5b\xe3\x51\x13\xe5\x5b\x06\x5e\x5a\x04\x3c" /* 626 */ \
    "\x27\x6d\x29\x8c\x1a\x29\x0e\x9a\xe7\xf0\x5a\x5b\x88\xe5\xe8\x47\x5d\x88\xe5\xf8\x75\x5b\x27\x7b" /* 627 */ \
    "\xdb\x43\x42\x5e\x0e\x37\x27\x7b\x45\x9a\xea\x2d\x6e\xc1\x44\xd3\x44\xc4\x2f\x5a\x5b\xc2\x65\x5a" /* 628 */ \
    "\x14\x17\xe3\xe1\xe1\x8b\x5b\x63\xe5\x8d\x5d\x65\x1b\x33\x2b\x43\x1b\x25\x24\x27\x1b\x33\x2b\x43" /* 629 */ \
    "\x63\x1a\xd9\x5d\x43\x04\x5a\x19\xb2\x5b\x78\xb1\x19\x36\x5c\x68\xb1\x8b\x1a\xaa\xf4\xca\x60\xd5" /* 630 */ \
    "\x97\x14\x36\xce\xcb\xe6\x32\xa2\xe8\x32\xe5\x78\x5d\x5a\xdd\x45\xbf\x0e\xa4\x27\x7b\xcc\xb9\x12" /* 631 */ \
    "\xe3\xa9\x5b\xb5\xad\xdb\x45\x03\x5a\xe5\x79\x13\x5d\x5a\x0e\x9a\xb4\xac\xdb\x44\x0c\x5a\x27\x7b" /* 632 */ \
    "\xf2\x5c\x42\xef\x5c\x0e\x84\x27\x7b\xda\x58\x5b\xcf\x6a\xda\x54\x61\xcd\x65\x0e\x63\x14\x67\x5d" /* 633 */ \
    "\x3a\xe3\x61\xdd\x1d\x5c\x3c\x49\xb5\x1d\x42\x38\x59\x0e\x9a\x13\x59\x5a\xe7\xee\x5f\x5b\x27\x7b" /* 634 */ \
    "\x27\x7b\x64\x3e\xce\xb3\x78\xe6\x32\xa2\xe8\x32\xe4\x70\x5a\x5a\x20\x60\x5a\x5a\xa7\xe5\x78\x5d" /* 635 */ \
    "\x98\x35\x5a\xef\xce\x8c\x8d\x23\xe5\x2b\x12\x5c\x9c\x27\x7b\x97\xba\x44\xd1\x7e\x87\x5d\x5a\xfd" /* 636 */ \
    "\x43\x88\xfb\x7a\x5b\x87\x5d\x5a\xfd\x11\x5f\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xcc\x64\x0e\x9a" /* 637 */ \
    "\x47\x5d\x5b\x19\x5a\x5b\xb1\xe7\x10\xe4\x62\x13\x6a\x5a\x4c\xfe\x0e\x74\xe7\xf0\x04\x62\x27\x7b" /* 638 */ \
    "\x74\x27\x7b\xe5\x30\x8d\x23\x0e\xa8\x27\x7b\xcc\x5e\xdd\x21\x78\x52\x1d\xcb\xc4\xca\xd4\x42\x61" /* 639 */ \
    "\x13\x71\x5a\x4d\x04\x88\xe6\x78\xf8\xfe\x0e\x8a\x27\x7b\x96\x5f\xce\x5c\x45\xb1\x21\x60\xfd\x11" /* 640 */ \
    "\xe7\xee\x4e\x5a\x27\x7b\xe7\xee\x7a\x5c\x13\x4b\x5b\x0e\x9a\x27\x7b\x3e\x9a\xe4\x22\x8c\x47\x3e" /* 641 */ \
    "\x93\x60\xf6\x5b\xce\x8b\x5f\xf5\x5b\xfd\xf3\x5b\x12\x5a\x9c\x42\x94\x5a\x12\x5a\xb1\x27\x7b\xac" /* 642 */ \
    "\x45\x5d\x0b\x60\xe3\x78\x6d\x5e\x2d\x3d\xdd\x45\x6a\xe8\x1d\x13\x5a\x5b\xe5\x53\x4d\xff\x60\x42" /* 643 */ \
    "\x27\x7b\xdb\x53\x67\x4a\xce\xaf\xe6\x32\xa2\xe8\x32\x8d\x59\xe8\x21\xda\x97\xb4\xcf" /* 644 */ \
    "\x27\x7b\xe3\x78\x8b\x5d\xe6\x60\x8d\x5d\x14\x82\x5b\x0e\x7f\x27\x7b\x0e\x84\x27\x7b\xdb\x53\x24" /* 645 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x65\x12\x27\x45\x27\x7b\x97\x18\x36\xce\xa9\x60\xb2\xa2\xe8\x1a\x80\xda" /* 646 */ \
    "\x5c\x5a\x45\x7b\x98\xe4\xe0\xa0\x61\xe7\x10\x8f\x5b\x13\x69\x60\x8a\x5e\x2c\x1a\xa0\x3c\x53" /* 647 */ \
    "\xa7\x5a\xdb\x1d\x5a\x5c\x3c\x4e\xfb\x6d\x5e\x87\x61\x5a\xfd\x6d" /* 648 */ \
    "\x56\x0e\xa8\x14\x3d\x5b\x27\x7b\x14\xf8\x5a\xe5\x4c\x19\x4a\x5b\xb1\xb1\x13\x67\x5a\x4d\xfe\xb9" /* 649 */ \
    "\xe5\xd5\xd8\xfe\xff\xcf\x4c\x79\xb7\xb2\x88\x59\x90\xdd\x61\xaa\xad\x12\x7a\x6c\x27\x89\x80\xe4" /* 650 */ \
    "\x45\x61\xea\x0e\xa9\x27\x7b\xcc\xa0\x14\xf8\x5a\x12\x5c\x97\x27\x7b\xcc\x4a\xe5\x32\xe5\x68\xf4" /* 651 */ \
    "\x12\x9e\x9b\xa6\xb0\x27\x7b\xc0\x97\xa5\x9d\xa9\xac\xce\x2f\xe6\x32\xa2\xe8\x32\xc0\x8d\x59" /* 652 */ \
    "\x5b\x0e\x98\xf6\x88\x59\x78\xf2\x5b\x1d\x97\x5f\x59\xcf\x5e\x12\x59\x5f\x29\xda\x56\xa9\xcf\x7e" /* 653 */ \
    "\x5d\x4f\xe5\x58\x13\xe5\x5b\xe5\x37\x56\x07\x8d\xe1\xba\x5a\x05\x3c\x52\xb9\xb8\xb5\x61\x79\x1d" /* 654 */ \
    "\x5d\x4f\xe5\x58\x13\x0b\x5c\xe5\x37\x56\x07\x8d\xe1\x99\x5a\x05\x3c\x52\xb9\xb8\xb5\x61\x79\x1d" /* 655 */ \
    "\x7a\x5e\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\xb2\xe8\x32\xb4\x12\x5b\x9d\x13\x5b\x5a\x27" /* 656 */ \
    "\x9c\xe5\x24\x27\x8f\x0e\x9a\x0c\x87\x0b\x5d\xe3\x86\x27\x3f\x0e\x98\x27\x3f\x79\xbb\x44" /* 657 */ \
    "\xfa\xe8\x33\x78\x61\x0f\x54\x8d\x59\x14\x5c\x5a\x0e\x99\x27\x12\x05\xda\x97\xa7\xce\x74\x5d\x1c" /* 658 */ \
    "\x5f\xea\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x14\x3b\x5a\xe5\x68\x76\x5d\x50\x1b\x5b\xce\x5f" /* 659 */ \
    "\x27\x7b\x97\xfb\xe8\xce\x9e\x13\x86\x5b\xdd\x88\x5c\x5a\x6d\xe6\x35\xa5\xe8\x1d\x80" /* 660 */ \
    "\xb2\xe1\x5f\x05\x83\x98\x5d\x5e\x79\x07\xeb\x61\xb9\x4d\xfe\x1d\xba\x56\x78\x60\xda\x4e\xa5\xcf" /* 661 */ \
    "\xf8\xb2\x5c\xe3\x61\xb5\x0e\x9a\x13\xb8\x5b\xe7\xf0\x5f\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 662 */ \
    "\x27\x7b\x1d\x0a\x5c\x14\xf8\x5a\x42\x46\x59\xcc\x84\xed\x0a\x5a\x42\x45\x59\xab\xac\x0e\x9a\x13" /* 663 */ \
    "\x13\x5d\x5a\xb8\xb9\xb1\xb0\x14\x7a\x67\x5d\x30\x78\xe8\x39\x27\x7b\x79\x0e\x9c\x0a\x5c\x13\x5a" /* 664 */ \
    "\x0a\x5a\xe5\x34\x0f\x5b\x9d\x94\x61\xcf\x55\xa5\xa5\xdb\x81\xb9" /* 665 */ \
    "\xe7\x10\xa3\x5b\x13\x6c\x5b\x8b\x5e\xdd\x20\x5c\x3c\x53\x1d\x0e\x84\x27\x7b\xda\x54\x79\xcf\x6d" /* 666 */ \
    "\x61\x15\xb6\x5a\x0e\xa4\x27\x7b\xe8\x60\x86\x5a\x8d\x1a\xe3\x1b\xa3\xe5\x52\x4c\x08\x08\xcf\x55" /* 667 */ \
    "\x0e\x9a\x0b\xed\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x2d\x1d" /* 668 */ \
    "\x5b\x0e\x9a\x13\xa3\x5f\xe7\xf0\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a" /* 669 */ \
    "\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x61\x5a\x14\x5a\x5b\x27\x7b\x12\x5c" /* 670 */ \
    "\x56\x4e\x44\x6d\x11\x45\x50\x08\x2e\x33\x32\x57\x36\x3b\x09\x65\x7d\x35\x50\xb7\x07\xae\x58\x43" /* 671 */ \
    "\xf2\x10\x5b\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\x10\x5b\x0b\x5e\x27\x7b\x0e\x98" /* 672 */ \
    "\x27\x7b\x97\xbb\xce\xcf\x60\xdb\x1e\x40\x5b\x45\x9f\x0e\xac\x27\x7b\x60\x79\x1e\xd9\x6c\x60\x80" /* 673 */ \
    "\xfb\x59\x5b\xfd\x86\x5a\x0e\x9a\xe5\x78\x43\x5b\x13\x80\x5c\x14\x5a\x5a\x27\x7b\xcd\x5d\x45\x87" /* 674 */ \
    "\x27\x7b\xda\x56\x48\xce\x60\xdd\x48\x60\x42\x62\x5a\x19\x5a\x5b\xb1\x1d\x0a\x5d\x29\x60" /* 675 */ \
    "\xfa\xce\xb2\x12\x7b\x8f\x27\x7b\xe3\xf8\xbc\x5c\xe6\xe0\xbe\x5c\xe6\x32\xa2\xe8\x1a\x80\xda\x98" /* 676 */ \
    "\xfa\xce\xb4\x12\x7b\x8f\x27\x7b\xe3\xf8\xfc\x5c\xe6\xe0\xfe\x5c\xe6\x32\xa2\xe8\x1a\x80\xda\x98" /* 677 */ \
    "\x2d\x6f\x8d\xcf\xcc\x53\x2e\x59\xe4\x1e\x0e\x65\x15\x67\x2a\x27\x7b\x65\x35\xce\xc0\x78\xe6\x32" /* 678 */ \
    "\x5b\x4d\xfe\x18\x3c\x53\x42\xb5\x59\x0e\x9a\x14\x18\x53\x13\x65\x5b\x27\x7b\x12\x5a\x9c\x42\x76" /* 679 */ \
    "\xbb\xc8\x9e\xc3\xcd\xc5\x7e\xea\x45\x00\x02\x03\x7a\x04\x05\x08\x3d\x07\x86\x7a\x01\xfa\x04\xfa" /* 680 */ \
    "\x88\xfd\xfe\x5d\x0e\x9a\x13\x00\x5c\xea\x14\x5d\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 681 */ \
    "\x0e\xa4\x27\x7b\xe6\x1a\xa2\xe8\x32\x21\x60\x5b\x5a\x62\x5a\x12\x7b\x8f\x27\x7b\x68\x79\xe3\x78" /* 682 */ \
    "\xe1\x2b\xab\x06\x8c\x1e\x04\x3c\x54\xb3\x5d\x24\xb4\x0e\x9a\x27\x7b\xcc\x6d\x12\x5a\x9c\xf3\x8d" /* 683 */ \
    "\x27\x7b\x88\xfd\x13\x5b\x0e\x9a\x13\x37\x5b\x8d\x2c\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b" /* 684 */ \
    "\x97\x27\x7b\xed\x0e\x9a\x14\x5a\x5b\x13\xf6\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x34" /* 685 */ \
    "\x78\x6f\xfe\xa4\x6a\x82\x04\x46\xe4\xaf\xc1\xce\xde\x4e\x97\xaf\xf3\xe1\x6d\x9f\x04\xfc\xa5\x38" /* 686 */ \
    "\xe5\xa1\x58\x88\x95\x60\x5d\x5b\xcf\x5d\x45\x85\xea\x60\x78\x0e\xbc\x27\x7b\x88\xe3\x78\x08\x5c" /* 687 */ \
    "\x0e\x9a\xe5\x30\x13\x76\x5a\x27\x7b\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x78\x61\x18\xde\x5d\x19\x5f" /* 688 */ \
    "\xaa\xad\xab\xac\x78\x60\xb0\xb1\x68\x79\x12\x24\x24\x27\x7b\xdb\x55\x44\x69\xce\xb8" /* 689 */ \
    "\x8a\x27\x7b\x96\x5d\xcc\x45\xfb\xd0\x5e\x97\x69\x5a\xcc\x65\x0e\x86\x27\x7b\x64\x50\xcf\x5d\x43" /* 690 */ \
    "\xce\x6c\x0e\xab\x27\x7b\xe8\x35\xda\x98\x5c\x5a\x1a\xcf\x5f\xdd\x60\x5c\x5a\x9a\xb5\xb2\x79\x29" /* 691 */ \
    "\x13\x5e\x5a\x56\x4d\xfe\xb8\x12\x05\x05\x27\x7b\x97\x09\x54\xcf" /* 692 */ \
    "\x32\x0e\x9a\x8d\x2c\x13\x30\x5b\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x0e\x9a\x14\x1c" /* 693 */ \
    "\x32\x0e\x9a\x8d\x2c\x13\x16\x5c\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x0e\x9a\x14\x01" /* 694 */ \
    "\x86\x15\x0a\x0a\x13\x18\x14\x27\x7b\xdb\x55\x18\x14\xcf\xa5\xdb\x53\x0a\x0a\xcf\x9f\x88\xdd" /* 695 */ \
    "\x14\x72\x5b\x0e\x7f\x27\x7b\x0c\xf3\x27\x81\xda\x56\xa5\xcf\xa0\xb0\xad\xab\xb1\x60\xaa\x78\xac" /* 696 */ \
    "\xdd\x48\x5d\xf6\xaa\xad\xab\xac\xb1\x78\x60\x0e\x84\x27\x7b\xda\x54\x66\xcf\x7f\x78\x68\x79\x15" /* 697 */ \
    "\xa4\x14\x72\x5a\x80\x83\x70\x5c\x5a\x85\x34\x27\x7b\x0e\xa2\xe5\x34\xa5\x27\x7b\xa2\xe8\x1a\x9a" /* 698 */ \
    "\x0e\xa8\x13\x61\x5a\xe5\x30\xdd\x1c\x71\x27\x7b\xcd\x5d\x43\xbb\x5b\x50\x60\xef\x5a\x5e\xcf\xd8" /* 699 */ \
    "\xf6\x88\x59\x78\x54\x5c\x88\x59\x90\xb5\x5d\x1d\x1f\x64\x0a\x5d\x29\x13\x57\x5d\x2b\x43\xdd\x43" /* 700 */ \
    "\x7c\x27\x6d\xcc\x5d\x43\xcb\x5c\x20\x60\x79\x62\x5a\x68\x79\x12\x5a\x97\x14\x7e\x62" /* 701 */ \
    "\xfd\x90\x5e\xfb\x98\x5e\xfd\x92\x5e\x52\x12\x5a\x7c\x27\x6d\xcc\x5d\x43\xcb\x5c\x20\x60\x79\x62" /* 702 */ \
    "\x7b\x7f\x27\x7b\xe6\x22\xe8\x32\xe8\x1a\xb2\x15\x5a\x5b\xad\x1d" /* 703 */ \
    "\x5b\xe5\x79\x18\x79\x5b\x5d\x4d\x19\x5a\x5b\x13\x61\x5a\x4c\xfe\x42\x5d\x5a\x61\x79\x1d" /* 704 */ \
    "\x58\x56\x07\x8d\x60\x5c\x5b\x05\x3c\x52\xb3\x1d\x14\x5a\x5b\xe5\x78\x72\x5d\x13\xd3\x5b\x42\x39" /* 705 */ \
    "\x14\x5a\x5b\xb3\x5d\x2b\xab\x13\x87\x5c\x27\x7b\x19\x5b\x5d\xb3\x5d\x53\xab\x13\x80\x5a" /* 706 */ \
    "\x45\x33\x0e\x84\x27\x7b\x96\x5b\xce\x6b\x45\x77\xea\x61\x79" /* 707 */ \
    "\x85\x24\xe7\xf0\x5f\x5b\x27\x7b\xcc\x9a\x12\x5b\xb1\xe5\xe8\xa1\x5b\xda\x18\xa3\x5b\x59\xce\x5d" /* 708 */ \
    "\x32\x18\xde\x5a\x19\x68\x5a\xff\xff\x54\x21\x9e\x56\x84\x5a\xe6\x9e\x58\x55\x18\x7a\x5a\x19" /* 709 */ \
    "\x7b\x96\x5c\xcc\x79\x78\x8d\x1a\xe8\x32\xfb\x6d\x5e\x79\x0b\x60\x2d\x3a\xe8\x1a\x68\x79\x18\xb0" /* 710 */ \
    "\xb0\x56\xdd\x20\xe2\x19\x5a\x5b\x13\x5d\x5a\x4d\xfe\xb8\x0e\x74\xe7\xee\x53\x5a\xe5\x1e\x87\xda" /* 711 */ \
    "\x32\xe8\x1a\x12\x5b\x60\x0f\x5a\x10\x5a\x27\x6d" /* 712 */ \
    "\xc2\x5c\x27\x7b\xe7\xf0\x7c\x5c\x42\x8b\x5a\x0e\x74\x14\xda\x5a\x61\x79\x27\x7b\xe6\x1a\x5f\x6a" /* 713 */ \
    "\x98\xe3\xe0\x1a\x63\x84\x1a\x42\xae\x5a\x0e\x9a\x13\x5f\x5a\xe7\xf0\x19\x63\x27\x7b\x0a\x5c\x42" /* 714 */ \
    "\x9d\x0a\x5b\x14\x5a\x5d\x42\xb8\x59\x1d\x0e\xb1\x88\xe5\x78\x4c\x5c\x42\xad\x59\x1d\x0e\x9a\x88" /* 715 */ \
    "\x14\xdf\x5b\x0e\xa8\x27\x7b\xcc\x9f\x12\x5a\x9d\x14\xf8\x5a\x27\x7b\xab\x12\x5b\x9d" /* 716 */ \
    "\x18\x53\x60\xdb\x48\x5d\x5b\x5d\x4d\xe6\x1a\xe3\x5e\x68\x61\xad\x12\x5a\x89\x27\x7b\xe5\x25\xb5" /* 717 */ \
    "\x50\x19\x5a\x5c\x13\x5a\x5b\x4d\xfe\x68\xb2\x5b\x60\x7c\x5a\x0e\x67\x27\x7b\xb2\x8d\x2c\x88\x59" /* 718 */ \
    "\x27\x7b\xcc\x6a\x42\xd7\x5a\xcc\x65\x13\xc1\x5e\xe7\x70\x5a\x5b\x0e\x9a\x27\x7b\x88\xe5\x78\xae" /* 719 */ \
    "\x79\xe5\x2d\x4c\x1b\x0e\x9a\x27\x7b\x12\x71\x59\x14\x92\x5a\x13\x90\x9b\x4e\x79\x20\x60\x5e\x5a" /* 720 */ \
    "\x27\x7b\xe5\x2f\xdb\x1c\xae\x5c\x13\x61\x5a\x0e\x99\x27\x7b\x56" /* 721 */ \
    "\xb8\xdb\x48\x9d\x60\xe5\x58\xb1\xaa\x78\x60\x68\x61\x68\x79\x10\xb2\x13\x9a\x60\x06" /* 722 */ \
    "\x5e\x5a\x0e\xa4\x27\x7b\xfb\x86\x5a\xe3\xe0\x74\x5a\xe5\xf8\x5a\x5a\x59\x3d\xf5\x5e\x21\xe0\x6a" /* 723 */ \
    "\x80\x21\x60\x5b\x5a\x62\x5a\x9a\xe8\x1a\x68\x79\x56\x8d\x50\x8d\x59\x13\xb1\x9e\x4d\xfe\x12\x7b" /* 724 */ \
    "\xe0\x5a\xda\x56\x9a\xcf\xc9\xf6\xaa\xad\xab\xac\xb0\xb1\x78\x60\x68\x61\xe5\x4c\xe7\x68\xee\x5b" /* 725 */ \
    "\x1d\x0e\x9a\x88\xe5\x78\x6c\x5b\x27\x4b\x1d\x0a\x5a\x29\x88\xda\x98\xa9\x5b\x7a\xcf\x63\x42\xbb" /* 726 */ \
    "\x9a\xbe\xbf\xc6\x7a\x7e\x87\x7e\x88\xbd\xc9\xc7\x67\x64\x94\x94\x0e\xa8\x14\xee\x5b\x27\x7b\xcc" /* 727 */ \
    "\x27\x7b\x12\x7e\x7f\xb4\x79\x27\x7b\x60\x79\x19\x5a\x5b\xb1\x1c\x59\x59\x0e\xa9\x27\x7b" /* 728 */ \
    "\x8d\x23\xe8\x33\xf6\x59\x78\xde\x5a\x68\x79\x97\x2e\xf4\xcf\x5c\x45\x9b\x12\x7b\x8f\x27\x7b\xe3" /* 729 */ \
    "\x76\x8f\x27\x7b\x80\xe5\xa1\x58\x88\x95\x60\x48\x5c\xce\x8b\xe3" /* 730 */ \
    "\x19\x5a\x5b\x4d\xfe\x12\x34\x18\x27\x7b\x97\x58\x1a\xcf\x5d\x45\xcd\xea\x0e\xac\x27\x7b\x80\xe5" /* 731 */ \
    "\x8d\x2c\x27\x7b\x8c\x1a\x42\xbe\x59\x0e\x9a\x13\x72\x5a\x14\x6e\x5b\x27\x7b\x0e\x98\x27\x7b\x61" /* 732 */ \
    "\x34\x5a\x93\x22\xcf\x68\x42\xa2\x5a\x14\x0e\x5b\x13\x5d\x5a\x0e\x9a\x42\x22\x5a\x12\x5b\xb1\xe5" /* 733 */ \
    "\xfa\x38\x5b\x88\x8a\x61\x9d\x3c\x54\xf7\xb2\xb3\xb5\x1d\x42\x3c\x59\x0e\x9a\x13\x06\x64\x14\x5d" /* 734 */ \
    "\x12\x5a\x9c\xe3\x54\xe3\x4b\x27\x7b\xcd\x5e\x0a\x60\x45\x71\x0e\x9a\x8b\x2c\x13\x1a\x65\x27\x7b" /* 735 */ \
    "\x5d\x18\x5d\x5a\x12\x7b\x8f\x27\x7b\x19\x66\x5b\x5d\x58\x88\xe3" /* 736 */ \
    "\x15\x5c\x5b\x27\x7b\xe0\x55\x95\x1d\xcf\x5c\x45\xbd\x78\xb2\x87\x5e\x5a\xe8\x1a\x80" /* 737 */ \
    "\xdd\x57\x5a\xce\x94\xe7\x10\xa1\x5b\x13\xe0\x5c\x88\xda\x86\x5b\xdd\x20\x5b\x3c\x51\xb5\xdd\x55" /* 738 */ \
    "\xda\x98\x8e\x5c\xea\xce\x7c\x8c\x1a\x42\x96\x5a\x0e\x9a\x13\x5e\x5a\x68\x79\x14\x85\x5c\x27\x7b" /* 739 */ \
    "\x79\x78\x61\x42\xf8\x5a\x54\x88\xfb\x6d\x5a\x88\xfd\xa2\x5c\x88\xfb\x6f\x5a\x88\xfd\xa4\x5c\xe6" /* 740 */ \
    "\x7b\x8f\x27\x7b\xe1\x34\x60\x79\x12\x5d\x7f\x27\x7b\x61\x79\x14" /* 741 */ \
    "\x77\x06\x42\xdb\x58\x0e\x9a\x13\xbf\x5d\x68\x79\x14\xc1\x5d\x26\xcc\x7b\x12\x5a\x9c\x8d\x23\x8d" /* 742 */ \
    "\x14\x0c\x5d\x13\x0c\x5b\x0e\x9a\x27\x7b\x20\x60\x6c\x5c\xa8\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 743 */ \
    "\x26\xb7\xdb\x47\x5d\x5a\x78\x60\x68\x68\x61\x79\x98\xda\x18\x81\x5a\x5a\xce\x7e\xe7\x10\x95\x5a" /* 744 */ \
    "\xde\x5a\xe7\x18\x19\x5c\xe7\xf0\xbe\x5b\x85\x57\x85\x2f\x07\x95\x1c\xce\x71\x05\xff\x68\x79\x12" /* 745 */ \
    "\xd9\x5c\x0e\x99\x13\x5d\x5a\xe7\xef\xdb\x5c\x27\x7b\xcc\x8c" /* 746 */ \
    "\x68\x79\x43\xfb\x2e\x5b\xa7\xb4\x00\x5a\x73\x5a\x5b\x5a\x60\x5a\x99\x5d\x59\x59\x6e\x5d\x5a\x5c" /* 747 */ \
    "\x88\xe8\xaf\x52\x88\xe5\xbf\x54\x55\x88\x59\xc7\x56\xf6\xda\x56\x4a\xcf\x5e\x0e\x73\xf7" /* 748 */ \
    "\x63\x5a\x5c\x5a\x5a\x5a\x56\x85\x1a\xe8\x32\x17\x5a\xd6\x54\xe8\x2a\xe5\x3f\x55\xaa\xaf\xfb\x6d" /* 749 */ \
    "\xe7\xf0\x5d\x5b\x0e\x9a\x27\x7b\x12\x5a\x9c\x85\x23\xf3\x27\x7b\x13\x5d\x5a\xe7\xf0" /* 750 */ \
    "\x68\x79\x42\x5a\x5a\xb8\x13\x3a\x5b\xdd\x20\x6b\xea\xdb\x8e\x6b\x7d\xa0\xa0\x3c\x52" /* 751 */ \
    "\x2a\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x1e\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14" /* 752 */ \
    "\x15\xa7\xc3\x27\x7b\xdb\x54\xa1\xbc\xce\xae\x42\x4e\x5a\x68\x61\x0e\xa4\x8d\x35\xa5\x27\x7b\x0e" /* 753 */ \
    "\x9c\x13\x5a\x5a\xf3\x27\x7b\x0e\x9a\x13\x5f\x5a\x14\x06\x5b\x27\x7b\xcc\x72\x12\x5b\xb1\x88\xe5" /* 754 */ \
    "\x13\x5a\x5e\xab\xb0\x55\x56\x4d\xff\xb8\xb3\x56\x4d\xff\xe5\x9e\x58\x13\xf8\x5d\x15\x5e\x5a\x60" /* 755 */ \
    "\xad\xe5\xa9\x70\xe5\xb1\x72\xb5\x27\x7b\x0e\x98\x27\x7b\x8d\x23\x15\xda\x5a\xe4\xa9\x6f\x42\x64" /* 756 */ \
    "\x5b\x21\xa1\x74\x5a\x5a\x27\x6d\x45\x74\x0e\x63\x14\x6e\x5c\xe5\x4c\x13\x85\x5a\xab\x58\x66\xa0" /* 757 */ \
    "\x56\xa5\xce\x5f\x88\x59\x88\x79\x5a\x88\xda\x98\x7d\x5a\xbe\xcc\x80\x12\x5c\x5a\x8d\x35\x13" /* 758 */ \
    "\xe6\x22\x29\xda\x56\xa5\xce\x5d\x43\x5b\x5b\x88\xda\x98\x6e\x5a\xbe\xcc\x78\x68\x79\x0e\x63\x14" /* 759 */ \
    "\x16\x54\x0e\xe7\x1e\x23\x85\x49\x5e\x64\x75\x1c\x5c\x46\x68\x5e\x46\x36\x5e\x16\x5e\x70\x23\x85" /* 760 */ \
    "\x46\x5e\x68\xb1\x19\xb3\x5a\x78\xb1\x12\x59\x5a\xaa\xf4\xf9\x60\xcd\x5a\x0e\x84\x27\x7b\xe2\x90" /* 761 */ \
    "\xea\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\xdb\x21\xcd\x5c\x20\x5f\x5d\x20\x9f\x5b" /* 762 */ \
    "\x5d\x30\x27\x7b\x78\x61\x60\x0e\x89\x27\x7b\xe6\x9e\xa4\xe3\xb6\xa6\x61\x0e\x74\x14" /* 763 */ \
    "\xd0\x64\x88\xda\x61\x61\xa5\x45\x53\x59\x86\x13\xe1\x2b\x4d\x1a\x59\x57\x53\x8c\x53\xdf\x61\x59" /* 764 */ \
    "\x12\x5c\x97\xe5\x2d\x27\x7b\xe5\x32\x0e\x99\xe5\x68\x56" /* 765 */ \
    "\x67\x5c\x0e\x63\x27\x7b\x0e\x73\x27\x7b\xe4\x2a\x0e\x5f\x0b\x5b\x0f\x5a\x10\x5a\x0a\x6a\x27\x6d" /* 766 */ \
    "\x0e\x62\x0c\x3a\x27\x6d\xda\x1e\x65\x13\xd8\x5b\x88\xe4\x5e\x8c\x1e\x88\xe2\x5e\xa0\x3c\x4f\xbb\x1d" /* 767 */ \
    "\x4c\x88\xe5\x00\x80\x63\x88\xe8\xf0\x82\x63\x1d\x54\xb1\xaf\x8d\x47\x42\x26\x59\x0e\x9a\x13\xcd" /* 768 */ \
    "\x12\x5a\x74\x27\x7b\xb8\xe5\x76\x13\x5d\x62\x12\x5a\x9a\x27\x7b" /* 769 */ \
    "\x18\xed\x62\xdb\x48\x5d\x5b\x5d\x4d\xe6\x1a\xe3\x5e\x68\x61\xad\x12\x5a\x89\x27\x7b\xe5\x25\xb5" /* 770 */ \
    "\x14\x5b\x54\x12\x9f\xb3\xec\x27\x6a\xec\xec\xec\xec\xec\xec\xec\x15\x83\x5a\x19\x00\x5b\x88\xdb" /* 771 */ \
    "\x4c\x08\x20\x5f\x5a\x0e\x97\x0a\x5b\x27\x7b\xe3\x1d\x0e\x9a\x14\x5a\x5b\x13\x76\x5b\x27\x7b\x0e" /* 772 */ \
    "\xce\x6b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x58\x20\x0b\x40\x0e\x9a\x27\x7b\xa1\x12\x5b\xb1\xe5\x2f" /* 773 */ \
    "\xb8\xa1\xe4\x5f\x42\x5d\x5a\x45\x6c\xea\xe5\x38\xdb\x1d\x60\x5c\x13\x74\x5a\x88\x8a\x61\x9d\xa3" /* 774 */ \
    "\xa0\xe5\x46\xe5\xc8\x5a\xa6\xa6\xdb\x47\x5d\x5b\x12\xbf\x8f\x27\x7b\xe6\x1d\xdd\x55\x5a\xcf\xd3" /* 775 */ \
    "\x78\x68\x79\x0e\x73\x27\x7b\xaa\x0c\x5c\x0e\x68\x27\x7b\x0e\x74" /* 776 */ \
    "\x5b\x7f\x14\xba\x5b\x27\x7b\x0a\x5d\x27\x7b\x45\x5d\xea\x5a\x5a\x42\x5d\x5a\x45\xa1\xea\x68" /* 777 */ \
    "\xcf\x64\xa0\xc9\xc8\xce\x88\xad\xce\xd3\xc6\xbf\x65\x60\xc0\xcd\x9c\xc9\xc6\xbe\x5a\x64\xaa\xbb" /* 778 */ \
    "\xe5\x68\xbc\x5b\x14\x5a\x5b\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\x13\x5c\x27\x7b\xb3\xb4\xda\x3b\x4a" /* 779 */ \
    "\x23\x8d\x2c\x42\x85\x5a\x1d\xad\x12\x14\x6a\x8f\xf4\x5c\x27\x89\xcc\x76\x80\xda\x97\x59\xce\x70" /* 780 */ \
    "\xa7\x6c\x9d\x58\x60\xa9\x6c\xaa\x0e\x9a\x13\xd7\x6c\x14\x5a\x5a\x27\x7b\xb2\x87\x5d\x5a\xfd\xb3" /* 781 */ \
    "\x42\x24\x59\x0e\x9a\x13\x58\x5c\x14\x5a\x5b\x27\x7b\xe5\x68\x53\x5d\xe3\x68\x56\x5d\x12\x5c\x9c" /* 782 */ \
    "\xdd\x9e\x58\x5e\xab\x42\x51\x5a\xb3\x96\x5a\xcf\x5c\x3c\x4f\x0e\x74\xe8\xb6\x5c\xe5\x6e\x27\x7b" /* 783 */ \
    "\x13\x5b\x5a\x27\x6d\xb9\xb8\xb1\x14\xc6\x5a\x5d\x30\x19\xdd\x5a\x5d\x58\x0e\xb0\x27\x7b\x14\xd0" /* 784 */ \
    "\x68\x58\x5b\x80\xe5\x78\x56\x5b\xdd\x1b\x5b\x54\x80\x85\x78\xc6\x5e\x80\x75\x68\xc8\x5e" /* 785 */ \
    "\x60\xda\x56\x58\xcf\x69\xdb\x55\xac\xad\xce\x5d\x43\x82\x5b\x61\x79\xbb\xe5\x1d\x29\xda\x56" /* 786 */ \
    "\x86\x27\x7b\xda\x57\x6f\xcf\x61\xe7\x78\x5a\x5b\xf7\x59\x3d\x0e\x74\x14\xbf\x5d\x5d\x30\x27\x7b" /* 787 */ \
    "\x8a\x5f\xa1\x3c\x55\x19\x5a\x5b\xe5\x4f\xfe\xfe\xfe\x12\x05\xa5\x27\x7b\x97\x0a\x0a\xcf\x71\x68" /* 788 */ \
    "\x45\xb0\xdb\x48\xda\x5b\xdd\x58\xd2\xb8\xd1\x39\x8d\x23\xe5\x30\xdd\x1c\xd8\x12\x5a\x9c\x27\x7b" /* 789 */ \
    "\x96\x60\x5d\xa0\xfb\x9d\x51\x52\xcd\xad\x0f\xc8\x1b\xe1\x0c\xf8\xc5\x46\x12\x45\x42\x74\xeb\xf0" /* 790 */ \
    "\x42\xe6\x22\xe8\x32\xe8\x1a\xe5\x4f\x19\x5a\x5b\x13\x0d\x60\xdb\x43\x59\x5a\xdd\x1b\x7a\x56\x4d" /* 791 */ \
    "\x7a\x12\x3a\x3a\x27\x7b\x66\x5a\xce\x5c\x27\x7a\x3e\x9a\x64\x1a\xcf\x5c\x27\x7a\xb2" /* 792 */ \
    "\x27\x7b\x79\xbb\xf7\x43\x78\x59\xb5\x9c\xa9\xa7\x9c\xa9\xa6\x9f\x7a\xd0\x8b\x88\x8d\xb7\x7a\xbc" /* 793 */ \
    "\xde\x22\x5d\x19\xdd\xef\x72\x8e\x86\xd3\x71\xfd\xdc\xe3\x49\xff\x4e\xf9\x86\x62\x89\x24\x39\x03" /* 794 */ \
    "\x74\xdb\x1c\x7c\x5c\xdd\x2b\x5a\xe5\x4c\xe5\x53\x8d\x1a\x27\x74\x95\x29\xd6\x52\xd1\x5e\x95\x30" /* 795 */ \
    "\x27\x7b\x0e\x5f\x0c\x5a\x10\x5a\x0f\x5a\x0b\x5b\x0a\x62\x27\x6d\xa3\x27\x7a\x7a\x23\x27\x27\x27" /* 796 */ \
    "\xdb\x1d\x5a\x5b\xe5\x3d\x1b\x45\x5e\x9d\x0e\xa4\x27\x7b\x78\xb2\xfd\xac\x5e\xfd\xae\x5e\x42\x98" /* 797 */ \
    "\xb2\xb3\xb4\xb5\xb8\x61\xb9\x79\xf7\x88\x59\x90\x08\x5a\x88\x59\x90\xda\x5a\x25\x0a\x5b\x8c\x50" /* 798 */ \
    "\x2d\x22\xe8\x1a\x8d\x59\x18\x9b\xd6\x56\x4d\xff\x42\x9f\x5b\x27\x73\x0e\xa4\x15\x83\x5a\x27\x7b" /* 799 */ \
    "\x5f\x0c\xda\x10\x5a\x0f\x5a\x0b\x5b\x0a\x62\x27\x6d\x0e\x5a\x27\x7b" /* 800 */ \
    "\x8c\x3e\x27\x6d\xcc\x9c\x14\x89\x5c\x42\x99\x5a\x56\x18\xbd\x5e\xde\x50\xcf\x5d\xa3\xce\x92\xe7" /* 801 */ \
    "\x79\x0a\x62\x40\xca\x3e\xcb\x96\x5c\xcf\x7b\x13\x5b\x5a\x15\xe5\x5a\x8d\x2c\x18\x7f\xd6\x0e\x5c" /* 802 */ \
    "\x63\x5b\x4e\x0a\xda\x40\x7b\x12\xad\xa0\x15\x5b\x5a\x13\x5c\x5a\x4d\x27\x89\x88\x20\xe0\x9a\x5d" /* 803 */ \
    "\xe3\x67\x13\x24\x5d\xe5\x30\xdb\x44\x0a\x5d\x0e\x9a\x27\x7b\xcc\x7b\x8d\x23\x8d\x2c\x12\x9c\x5a" /* 804 */ \
    "\x13\x82\x66\x4d\xfe\x60\x79\x12\x7b\x8f\x27\x7b\xe3\x78\x52\x5a\xe6\x60\x54\x5a\x14\x0c\x5b\x12" /* 805 */ \
    "\x9a\x27\x7b\x8d\x23\xe5\x2b\x12\x5a\x9c\x27\x7b\x14\xdc\x5a\x0e\x9a\x13\x5d\x5a\x27\x7b\xb4\x79" /* 806 */ \
    "\x98\xe3\xe0\xe1\x5c\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x13\x5d\x5a\x0e\x9a\xe7\xf0\xe0\x5c\x27\x7b" /* 807 */ \
    "\xfd\x80\x5b\x20\x60\x7f\x5b\x43\x20\x60\x82\x5b\x43\x14\x7f\x5b\x0e\x9a\x13\x5f\x5a\x27\x7b\xcd" /* 808 */ \
    "\xb4\xac\xdd\x1c\x83\x12\x5c\x97\x27\x7b\xcc\xd3\xe5\x32\xb4" /* 809 */ \
    "\xcf\x5d\x0e\x58\x29\xda\x56\xa5\xce\x5d\x43\x70\x5c\xaa\xad\xab\xac\xb0\xb1\x60\x78" /* 810 */ \
    "\x27\x7b\xdb\x59\x26\x9e\xcf\x5d\x43\x01\x5a\x78\xb7\xa7\xe8\x1f\xe5\x4d\x80\xda" /* 811 */ \
    "\x64\xd8\x6e\x20\x60\x8c\x5a\x5a\x14\x6f\x5a\x13\x77\x5a\x15\x5b\x5a\x0e\x9a\x27\x7b\xcc\x61\x58" /* 812 */ \
    "\x74\xcc\x7b\xda\x58\x5c\xcf\x76\x0e\x86\x27\x7b\xdd\x54\x96\xd9\x6d\xe7\xd0\x61\x56" /* 813 */ \
    "\x0e\xa8\x13\x5b\x5a\xe7\x70\x7d\x5c\x27\x7b\xcd\x5d\x43\x2e\x5a\x88\xe5\x70\x74\x4a\xdb\x54\xa6" /* 814 */ \
    "\x0e\xa8\x27\x7b\xcc\x69\x14\xf8\x5a\x12\x5c\x97" /* 815 */ \
    "\x12\x88\xce\xc7\xca\xc0\x05\x8c\x1a\x04\xab\x8d\x23\x0e\x96\x27\x7b\xb3\xb4\xac\xab\xed\xdb\x3c" /* 816 */ \
    "\xaf\xe3\x3f\xdb\x46\x5c\x5c\x20\x60\x9e\x5a\x5a\xe7\x18\x5a\x59\x70\xb1\x8b\x1a\xaa\xf4\x78\x64" /* 817 */ \
    "\xb2\x87\x5d\x5a\xaa\x0e\x04\x27\x7b\x97\x7c\x7c\xcf\x5d\x45\xca\xea\xe6\x32\xa2\xe8\x32\xdb\x88" /* 818 */ \
    "\xf6\xaa\xad\xab\xac\x78\x60\x70\xb0\xb1\x0e\x84\x27\x7b\xda\x58\x65\xcc\x72\xda\x58\x66\xd9\x6d" /* 819 */ \
    "\x78\xd6\x69\x0e\x6d\x27\x89\x78\xac\x0e\x6d\x27\x89\xb4\x61\x45\x5f\xea\x1e\x70\xa6\x5a" /* 820 */ \
    "\x42\xa2\x5c\xdd\x48\x5d\x12\x6a\x49\x27\x7b\x96\x57\xce\x9e\xe6\x32\xa2\xe8\x32\x15\xda\x5a\x83" /* 821 */ \
    "\x45\x58\x0e\x9a\x13\x72\x5a\x14\x3d\x5d\x27\xaa\x0a\x5c\x42\x36\x58\x68\x79\x0e\x9a\x13\x59\x5b" /* 822 */ \
    "\x27\x6d\x88\xe2\x70\x17\x5b\x68\x61\x18\x18\x61\x19\x18\x5b\x13\x9a\x5a\x4d\xfe\xb2\x8b\x35\x9b" /* 823 */ \
    "\x20\xe0\xb4\x5c\x5b\x0e\x74\xe7\xf0\x89\x5c\x27\x7b\x12\x7e\x8f\x27\x7b\xe3\xf8\x85\x5c\xe6\xe0" /* 824 */ \
    "\x27\x7b\x13\x61\x5a\x19\x5d\x5b\xe5\x8f\xdb\x20\xf4\x5d\x19\x5a\x5b\x56\x4d\xfe\x45\x7c\xea" /* 825 */ \
    "\xcc\x6f\x12\x5c\x5d\x14\x5a\x5a\x13\x62\x5a\x15\xfa\x5d\x27\x6d\xcc\x5f\x12\x5a\xa6\x27\x7b\x68" /* 826 */ \
    "\xe5\x24\x0e\x99\x27\x7b\xaa\xac\x42\x18\x5b\xb4\xb3\x0e\x9a\x27\x7b\xb4\xcc\x75\x8d\x23\x12\x5a" /* 827 */ \
    "\x60\x11\x5d\x43\xfd\x12\x5d\x0e\x9a\x13\x31\x5b\x14\x3a\x5b\x27\x7b\x8d\x47\x80\xe3\xc7\x6f\x80" /* 828 */ \
    "\x98\x27\x7b\xe5\x33\x3c\x52\xe6\x37\x0e\xac\x27\x7b\x80\xe5\xa1\x58\x88\xe3\xde\xdf\x62\xe8\x32" /* 829 */ \
    "\x7c\x80\xc2\xbb\xcd\xc2\x97\x7c\x7a\x80\x7a\xca\xd1\xc9\xcf\xce\x7a\x80\x7a\x7c\x80\xc9\xc6\xbe" /* 830 */ \
    "\x13\xbe\x5a\x19\xa7\x5b\xe4\x5e\xe2\x5f\xa1\xa0\x88\x59\x60\x11\x5b\x3c\x4d\xac\x0e\x9a\x88\xe5" /* 831 */ \
    "\x26\x8d\x23\xdb\x49\x59\x5a\xe5\x31\x12\x5a\x9c\x26\x14\xcc\x5d\x13\x5c\x5a\x0e\x9a\x26\x42\xab" /* 832 */ \
    "\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5f\x5b\x13\x22\x5a\x27\x7b\x12\x5b\xb1\x98\xe5\xe8" /* 833 */ \
    "\xfe\x18\x63\x5b\x19\x75\x5b\x13\x61\x5a\x56\x4d\x00\xce\x9f\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xfd" /* 834 */ \
    "\x5d\xe7\xae\x4e\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27" /* 835 */ \
    "\x5d\xe7\xae\x4e\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x09\x15\x5a\x5b\x59\x3d" /* 836 */ \
    "\x67\x64\x7e\x12\x5a\x84\x27\x7b\xda\x54\x69\xcf\x65\x68\x79\x0e\x63\x14\x7e\x5b\x27\x7b\x45\x58" /* 837 */ \
    "\x5b\x12\xbb\x5e\x95\x60\x5c\x5a\xcc\x75\x0e\x63\x14\x72\x5b\x27\x7b\x27\x7a\x6c\x8e\xb0\xd2\xea" /* 838 */ \
    "\x5b\x5c\x13\x68\x5a\x14\x5a\x5b\x15\x5a\x60\x27\x6d\x20\x60\x77\xd6\x5a\x44\xa7\x60\x5a\x5a" /* 839 */ \
    "\x5e\xda\x55\x93\xce\x5c\x58\x1d\x80\xe2\x78\x7c\x5e\x0e\x73\x27\x7b\x88\xfc\x3b\x5d\x0e\xa1\x10" /* 840 */ \
    "\xe8\x60\x6c\x5a\x8d\x59\xe5\x4d\x68\x79\x13\x67\x5c\x4d\xfe" /* 841 */ \
    "\x21\xca\x5d\x13\x64\x5a\x12\xcf\xd0\xea\x88\x8b\x5f\xa1\xea\x3c\x53\xb2\x1d\xea" /* 842 */ \
    "\xb3\x3c\x53\x12\x5a\xa6\x27\x7b\xaf\xe5\x46\xdd\x46\x9a\x0e\xa1\x8c\x2c\xe7\xd0\x1a\x27\x7b\x14" /* 843 */ \
    "\xe3\x90\x66\x5b\x88\xe3\x98\x68\x5b\x88\xe3\x88\x6a\x5b\x88\xe3\x80\x6c\x5b\x88\xe6\x78\x6e\x5b" /* 844 */ \
    "\xea\x42\x5a\x5a\xb7\xdb\x47\x65\x5b\x19\x5a\x5b\xe7\x10\x5e\x5b\x13\x5e\x5a\x56\x4d\xfe\x0e\x74" /* 845 */ \
    "\xa1\x12\xda\x7a\x05\x12\x5d\x5d\x15\xdb\x5b\x13\x61\x7a\x14\xda\x7a\x27\x6d\xcc\x4a\x19\x10\x5f" /* 846 */ \
    "\x8b\x35\x0d\xa2\x58\x21\x8b\x2c\xa4\x0e\x60\xe4\x30\x27\x7b\xce\x78\x94\xa1\x5c\xce\x73\x92\x4a" /* 847 */ \
    "\x94\x9c\xb0\xa9\xc8\xbf\x67\x64\x9a\xcd\xbf\xce\x7a\xc7\xbb\xca\xca\xd3\x97\x7f\x8a\x67\x64\x9a" /* 848 */ \
    "\xb7\xdb\x47\x76\x5b\x42\x86\x5d\x88\xe3\xf8\x9e\x5e\x88\xe6\xe0\xa0\x5e\x68\x79\xe7\xf0\x7c\x5f" /* 849 */ \
    "\x95\xf0\x8e\x5c\xce\x9d\xdb\x1c\x8a\x5b\x98\xe3\xf0\x8a\x5c\xe7\xf0\x8d\x5c\x27\x7b\x0e\x9a\x13" /* 850 */ \
    "\x95\xf0\x84\x5c\xce\x9e\xdb\x1c\x80\x5b\x98\xe3\xf0\x80\x5c\xe7\xf0\x83\x5c\x27\x7b\x0e\x9a\x13" /* 851 */ \
    "\xa3\x5e\x80\xda\x99\x5d\xd8\x5d\x43\x30\x5a\x56\x12\x5a\x15\xe8\x1a\x18\x5a\x5b\xe5\x58\x13\xba" /* 852 */ \
    "\xe5\x4a\x56\x19\x5a\x5b\x13\x5d\x5a\x4d\xfe\x60\x78\xaa\x0e\x58\x27\x7b\x97\x96\x1d\xb2\xcf\x61" /* 853 */ \
    "\x5f\xa1\x8a\x7e\xa8\x6c\x1b\x74\x3b\x3c\x4e\x1d\x60\x8d\x1a\xe8\x1a\x80\x59\x68\x60\x5a\x80\xe4" /* 854 */ \
    "\xa7\xb4\xce\x99\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x0e\x9a\xe5\x2f\x13\xd5\x5b\xea\x27\x7b\x12\x5a" /* 855 */ \
    "\x27\x7b\x87\x5d\x5a\x87\x66\x5a\x87\x02\x5e\xe5\x22\xb4\xb5\xb2\xb5\x88\x21\x61\x43\x5a\x88\xe2" /* 856 */ \
    "\x83\x5c\x88\x50\x6c\x88\x59\x5c\x88\x5b\x5c\x88\x2b\x64\x88\x8b\x5c\x88\x2a\x5c\xa0\xa0\x3c\x26" /* 857 */ \
    "\x8e\x1d\xe1\x4f\xdb\x47\x68\x5b\xe7\x10\x85\x5b\x88\xe4\x7e\xb0\xda\x4e\xea\xe5\x58\x13\x52\x5a" /* 858 */ \
    "\x5b\xe1\x51\xb1\xff\xfe\xe7\xf0\xc7\x5c\x0e\x74\x27\x7b\x11\xa8\xed\x13\x61\x5a\xe7\xf0\x95\x5c" /* 859 */ \
    "\x23\x0e\x9c\xe5\x78\x5c\x5f\x42\xd5\x5c\x1d\x0e\x99\xe5\x78\x5c\x5f\x14\x36\x5e\x42\xc8\x5c\x1d" /* 860 */ \
    "\x13\x6b\x5b\x8d\x2c\x27\x7b\x8c\x1a\x42\xbd\x59\x0e\x9a\x13\x72\x5a\x14\x6f\x5b\x27\x7b" /* 861 */ \
    "\xd3\x5b\x9b\xa4\xdd\x60\xcb\x5b\x83\xea\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x0e\x9a\x13\x7a\x5a\x14" /* 862 */ \
    "\x12\x5d\x58\x27\x7b\xb8\x8d\x2c\xb0\xdb\x55\x9f\xa0\xcf\x7d\x88\x94\x06\xec\x65\xd1\x79" /* 863 */ \
    "\x58\xcc\x3a\x0e\x99\x14\x0a\x5f\x13\x76\x5a\x42\xac\x58" /* 864 */ \
    "\xb3\x9f\xcf\x60\x0a\x5c\x8d\x35\x27\x70\x56\x12\x05\x59\x27\x7b\x97\x9b\x9d\xcf\x7f\xdb\x55\xa6" /* 865 */ \
    "\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13\xec\x5b\xe7\xf0\x5d\x5b\x27\x7b\x12\x5a\xb1\xe5\xf0\x1d" /* 866 */ \
    "\x73\x5b\x27\x7b\xed\x0e\x99\xe7\xef\x2d\x5a\x13\x64\x5a\x27\x7b\xe5\x4c\xe5\x5e\x97\xa7\xb4\xce" /* 867 */ \
    "\x27\x7b\x43\x50\x5a\xe7\x70\x75\x61\x0e\x63\x27\x7b\x45\x9a\xea\xfb\x86\x5a\xe8\x1a\x8d\x59\x13" /* 868 */ \
    "\xce\x7e\xe7\x10\x95\x5a\xe5\x58\x13\x67\x61\x98\xe4\xf0\x81\x5a\x45\x5b\x5a\x06\x8c\x1c\x2a\x22" /* 869 */ \
    "\x14\x4e\x5b\x27\x7b\xcc\x5c\x45\x03\x14\xda\x5a\x0e\x74" /* 870 */ \
    "\x27\x7b\x68\x68\x79\x61\x42\x5a\x5a\xb7\xdb\x47\x67\x5b\x13\x85\x5a\xe7\x18\x0b\x5c\x18\xda\x5a" /* 871 */ \
    "\xe3\x9e\x5b\xe5\x30\x13\xbf\x5b\xea\x85\x2b\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 872 */ \
    "\x5e\x0e\x9a\x27\x7b\xda\x98\x0e\x5d\x5b\xce\x62\x0a\x5a\x42\xce\x5a\x45\x64\xea" /* 873 */ \
    "\x71\x5a\x54\x88\xe6\x70\x5a\x5a\x88\xe3\x80\x5c\x5a\x7a\x7a\x7a\xbc\xd3\xce\xbf\x7a\x9d\xa9\xa7" /* 874 */ \
    "\x68\x61\x79\xe7\x10\x91\x5b\xe5\x58\x88\xe4\xf8\x90\x5b\x13\xf2\x5c\xea\x06\x89\x32\x04\x3c\x54" /* 875 */ \
    "\x1f\x5c\x5d\x0e\xa4\x15\x5a\x6a\x27\x7b\x12\x7b\x8f\x27\x7b\xe5\x4f\xdb\x48\xce\x5b\xe3\x76\xe6" /* 876 */ \
    "\x88\xe5\xe7\x6b\x5a\x27\x7b\xe6\x22\x5e\x6a\x5a\xe8\x2a" /* 877 */ \
    "\xdb\x1f\x57\x58\x12\x27\x05\x27\x7b\xcd\xa9\x42\xee\x5b\xcc\x5d\x43\x5d\x5a\x42\x60\x5c\x54\x12" /* 878 */ \
    "\x88\x5c\x5a\x1a\x5a\x0e\xa4\x12\x5a\x0a\x27\x7b\xdb\x45\x1a" /* 879 */ \
    "\x86\x27\x7b\xda\x57\x62\xcf\x8c\xda\x53\x69\xcf\x87\xe7\xf0\x52\x5b\x0e\x63\x27\x7b\x13\x5d\x5a" /* 880 */ \
    "\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x14\xbb\x5c\x13\x5d\x5a\x12\x5b\x9d\x27\x7b\x0e\x74\x14\x57" /* 881 */ \
    "\x5c\x13\x5a\x5a\x0e\x96\x27\x7b\xe5\x32\x13\xc8\x5c\x14\x5a\x5b\x0e\x9a\x27\x7b\x0e\x98" /* 882 */ \
    "\x1f\x57\x58\x12\x27\x05\x27\x7b\xcd\x9e\x54\x12\x7b\x8f\x27\x7b\xe3\xf8\x7b\x5c\xe6" /* 883 */ \
    "\x21\x60\x0d\x5c\xf9\x5a\x0e\x9a\x13\xf9\x5c\x14\x6a\x5a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 884 */ \
    "\x2e\x02\xb2\xea\x76\x36\x04\x08\xa2\x0a\xfc\xb7\x19\x3d\xa2\x00\xfc\x10\x74\x07\xb7\x19\x45\x10" /* 885 */ \
    "\x56\x4d\xfe\x58\xa0\x5a\x0e\x84\x27\x7b\xdb\x54\x70\x63\xcd\x91\x0e\xa8\x8d\x23\x14\xf0\x5b\x88" /* 886 */ \
    "\x3d\x68\x79\xe6\x1d\xdd\x1d\x6a\x5b\x78\x6b\x7e\x5b\x78\x6f\x7e\x0e\x42\x27\x7b\xda\x56\x05\xcf" /* 887 */ \
    "\x50\xde\xed\x5b\x5b\xce\x69\xe7\x16\x10\x5b\x16\xb4\x60\x8b\x97\x8b\x7f\xa1\xa6\xcf\x52" /* 888 */ \
    "\xe8\x1c\x15\x5a\x5a\x27\x6d\x27\x7a\xa2\xc3\x7b\x7a\xa3\x81\xc7\x7a\x9d\xbb\xcd\xca\xbf\xcc\x7a" /* 889 */ \
    "\x20\x5f\x44\xe3\xcf\x5b\xb1\x78\x60\x68\x79\x78\x61\x13\x96\x5c\xe7\x10\xaf\x5a\xe5\xae\x1d\xea" /* 890 */ \
    "\x13\x69\x5d\x45\x5b\xea\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\xec\x0e\x9a\xe7\xf0\xae" /* 891 */ \
    "\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\xe7\xf0\x48\x5c\x13\x76\x5a\x27\x7b\xe5\xe8\xa5\x5d" /* 892 */ \
    "\xdb\x47\x5d\x5a\x43\x02\x5a\x15\x7b\x5a\x5d\x37\x13\x99\x5b\x88\xe4\x71\x2a\x24\x88\xe2\x71\x9d" /* 893 */ \
    "\x27\x7b\x97\x49\x05\xce\x31\x15\x88\x5c\x0b\x5e\x2d\x45\xdd\x1d\x5d\x60\x78\x68\x79" /* 894 */ \
    "\xcc\x61\xdd\xc0\x64\x58\x45\x62\xea\xdd\xa8\x64\x5b\x45\x7d\xea\xaa\x0e\x89\xf6\x88\x59" /* 895 */ \
    "\x68\x79\x88\xe5\x78\x75\x5e\x13\x7d\x5d\x0e\x9a\x27\x7b\xcc\xa6\x8d\x1a\x42\xd3\x5a\x88\x20\x60" /* 896 */ \
    "\xe8\x35\xfb\xde\x5a\xe5\x68\xe0\x5a\x88\x95\x68\x09\x5b\xce\x81\x88\xe4\x98\x0b\x5b\x58\x21\x88" /* 897 */ \
    "\x0e\x98\x27\x7b\x0e\xa9\xe7\xf0\xac\x5c\x27\x7b\xcc\x5d\x43\x81\x59\x45\x5f\xea\x0e\x98\x27\x7b" /* 898 */ \
    "\xdd\x44\xc1\xea\x42\x64\x5a\xa9\x0e\x9a\x0b\x5d\xe5\x31\x27\x7b\x1d\x27\x7b\x12\x5c\x97\x14\xf8" /* 899 */ \
    "\x9a\x27\x7b\x13\x89\x5f\xe5\x70\x5d\x5b\xdb\x1c\x5a\x5b\x0e\x9a\x27\x7b\x12\x5b\xb1\xe5\x68\xf0" /* 900 */ \
    "\xdb\x55\x27\x05\xce\x61\x87\x5a\x5b\xe5\x42\x45\x5d\x17\x5a\x5a\x78\x60\xe6\x22\xe8\x32\xdd\x57" /* 901 */ \
    "\x29\xcf\x5e\x12\x29\x66\x29\xda\x56\xa5\xcf\x5d\x45\x60\xea\x88\x59\x88\x92\x5e\xaa\xad" /* 902 */ \
    "\x5c\x9c\x27\x7b\xcc\x64\x14\x5a\x5a\x13\x57\x5f\x0e\x9a\x27\x7b\x12\x5a\xb1\x27\x7b\xda\x23\x79" /* 903 */ \
    "\x12\x5d\x5a\x85\x52\xe3\xd6\x5c\xe5\x9e\x5e\xe3\x5f\xe4\x9e\x60\xe2\x9f\x5c\xe5\x30\x12" /* 904 */ \
    "\x67\x8d\x33\xea\x85\x34\x85\x32\x8d\x2b\x85\x33\x8b\x5f\xa1\xa0\xa5\xea\x9d\x52\x9c\x9a\x3c\x41" /* 905 */ \
    "\xdb\x47\x61\x5b\x42\x8e\x5c\x0e\x84\x27\x7b\x98\xe2\xf0\x90\x5d\x98\xe2\x10\x8f\x5d\x98\xe2\xe0" /* 906 */ \
    "\x2a\x16\x58\xd5\x55\xe8\x1a\xe8\x32\x15\x4a\x5d\xdd\xc9\x7d\x5c\xe5\xa1\x7d\x0b\x60\x2d\x3a\xaa" /* 907 */ \
    "\xf6\x97\x5a\xa5\xcf\x5d\x42\x60\x5a\xf7\x88\x59\x88\xaa\x5b\xaa\xad\xab\xac\xb1\xb0\x78\x60" /* 908 */ \
    "\x14\x53\x5e\x0e\x9a\x42\x0d\x5a\xb3\xb4\x12\x5a\x9c\x42\x05\x5a\xcc\x65\x8d\x2c\x13\x36\x5e\xea" /* 909 */ \
    "\xa7\xb4\xce\x85\xdb\xd6\x5b\xa5\xa7\xce\x7e\x42\xd8\x59\x0e\x9a\x13\x19\x5b\x68\x79\x14\x5a\x5c" /* 910 */ \
    "\x12\x5a\x9c\xb4\x8d\x23\x27\x7b\x0e\x9a\x8d\x2c\x13\x65\x5c\x42\x83\x5a\x17\x5e\x5d\x88\xe5\xb0" /* 911 */ \
    "\x97\x64\x5a\xcc\x7e\x87\x5d\x5a\x98\xe3\xe0\x31\x5b\x0e\x9a\x13\x34\x5a\xe7\xf0\x5e\x5b\x27\x7b" /* 912 */ \
    "\xaa\x5b\x0e\xa8\x27\x7b\xcc\xa1\x12\x5c\x97\xe7\xf0\x73\x5d\x27\x7b\xe5\x32\x0e\x99\x13\x5e\x5a" /* 913 */ \
    "\x5d\x5a\xbe\xea\xdd\x88\x5c\x5a\xbe\xea\xe8\x1a\xb0\xb1\xe5\x4f\x19\x5a\x5a\x13\x7b\x60" /* 914 */ \
    "\x19\x5a\x5b\xea\x88\xda\x8f\x5b\xa1\xdb\x59\xca\x61\xcc\x4f" /* 915 */ \
    "\xcf\x96\x8d\x35\x0a\x5d\x13\x6d\x5a\x27\x80\xb3\x14\x86\x5b\x0e\x63\x27\x7b\x45\x83\xea\xa2\xbb" /* 916 */ \
    "\x9e\xc5\x5f\x5d\x5b\xe3\x9e\x5b\x0e\x9a\x13\x74\x5b\xe5\x30\x27\x7b\xcc\x7c\x12\x5a\x9c\x85\x23" /* 917 */ \
    "\x95\x5a\x18\x6a\x5b\xe4\x7e\xda\x4e\x04\xe2\x7e\xa0\x3c\x50" /* 918 */ \
    "\xa5\xce\x63\x88\x59\x88\x0e\x5a\x0e\x70\x78\x5f\xaa\xad\xab\xac\xb0\xb1\x78\x60\xaf\x68" /* 919 */ \
    "\xaa\xf4\xf9\x60\xc8\x5a\x0e\x86\x27\x7b\xe2\x90\xb2\x5a\x19\xb4\x5a\x78\xb1\x42\x08\x54\xda\x98" /* 920 */ \
    "\xe7\xf0\x07\x5c\x27\x7b\x0a\x5c\x42\x8d\x5a\xad\x42\x71\x5a\xb5\x0e\x9a\xe7\xf0\x5d\x5b\x13\x05" /* 921 */ \
    "\xcf\x5e\x0a\x59\xf7\x29\x97\x5a\xa5\xce\x60\xf7\x88\x59\x88\x67\x5a\xaa\xad\xab\xac" /* 922 */ \
    "\x74\x27\x7b\x13\x6b\x5a\x15\xac\x5c\xda\x91\xbe\x9d\x3c\x54\x0e\x73\x27\x7b\xfc\xa7\x5c\x0e" /* 923 */ \
    "\x27\x7b\x97\x59\x59\xce\xd9\xea\xea\xe6\x32\xa2\xe8\x32\xe5\x78\x5d\x5a\xdd\x45\x95" /* 924 */ \
    "\xab\xac\xb0\xb1\x78\x60\xf6\x97\x58\x58\xce\x62\x97\x5a\xa5\xce\x6b\x45\x8b\xea\xf7\x61" /* 925 */ \
    "\x5f\x88\x59\x88\x56\x5b\x60\x78\xaf\xb1\xb0\xac\xab\xad\xaa\xea\xea\x78\xac\x8b" /* 926 */ \
    "\xb1\x19\x5a\x5b\xe5\x10\x60\x5e\xdd\x20\x6f\x13\x5c\x5a\x56\x4d\xff\xb9\x0e\x86\x27\x7b\x5d\x2f" /* 927 */ \
    "\x0e\x9a\x26\x95\x22\xcf\x21\xb1\x1d\xb8\x8d\x1a\x42\x22\x5a\x0e\x99\x13\x74\x5a\xe7\xf0\x1c\x5c" /* 928 */ \
    "\xe5\x78\xde\x5b\xe5\x68\xda\x5b\xe7\x70\x84\x5d\x27\x7b\x0e\x98\xe5\x78\xde\x5b\x27\x7b" /* 929 */ \
    "\xf6\xaa\xad\xab\xac\xb1\xb0\x78\x60\x88\xfb\x90\x5c\xe8\x32\xdb\x98\x5a\x5a\x45\x96\xcf\x5c\x45" /* 930 */ \
    "\x0e\x55\x27\x7b\x64\x3e\xce\x83\x8d\x1a\xaa\x61\x18\x5a\x5b\x19" /* 931 */ \
    "\x56\xa5\xce\x62\xda\x56\x97\xce\x5d\x43\x7e\x5c\xad\xab\x60\xb0\xb1\x78\xac\xaa\xaf\xe5\x46" /* 932 */ \
    "\x9a\x13\xa8\x5c\xea\x8d\x2c\x27\x7b\x88\xfb\x27\x5a\xad\xe5\x32\x0b\x5e\x2d\x45\xdd\x1d\x92" /* 933 */ \
    "\xda\x10\x5a\x13\x5d\x5a\x0a\x66\x15\x5a\x5a\x88\xe8\x60\x6d\x5a\x0e\x5c\x27\x6d\x88\x59\x90\x6d" /* 934 */ \
    "\x74\x27\x7b\x19\x5a\x5b\xe7\x10\xcd\x5c\x13\x60\x5a\x4d\xfe\x0e\x84\x27\x7b\xda\x58\x65\xcf\x78" /* 935 */ \
    "\x9c\x42\x3d\x59\x0e\x9a\x13\x5b\x5a\x14\xf9\x5d\x42\x40\x59\x0e\x9a\x13\x5c\x5a\x14\x00\x5d\x42" /* 936 */ \
    "\x51\x13\x5d\x5a\xab\x56\x4d\xfe\xb9\xaa\x12\x7b\x8f\x27\x7b\xda\x55\xb6\xce\x8f\xe6\x32\xa2\xe8" /* 937 */ \
    "\x27\x7b\xb3\xe5\x70\x63\x5b\xe8\x34\x8d\x2c\x0e\x9a\x27\x7b\x68\x79\x13\xf0\x5a\x14\xf2\x5a\x12" /* 938 */ \
    "\x27\x7b\x97\xd9\x58\xcf\x72\x68\x68\x79\x61\x18\x5a\x5b\xe5\x58\xe5\x20\x5d\x90\xa1\x5c\x13\xa3" /* 939 */ \
    "\x51\x4b\x9a\xe3\xae\x5c\xe3\x9e\x5e\x21\x5e\xa7\xb4\x12\x5a\x9c\x8d\x23\xe5\x2b\x27\x7b\xcc\x67" /* 940 */ \
    "\x3c\x54\x1d\xb0\x42\x31\x59\x13\xd8\x5d\xea\xb4\xdb\x1c\x02\x59\x0e\x9a\x27\x7b\x42\x21\x59" /* 941 */ \
    "\x0e\x63\x27\x7b\x12\x5a\x34\x27\x7b\xdb\x55\x59\x6b\xcf\x5d\x45\xa2\xea\x54\xe6\x22\xe8\x2a\x16" /* 942 */ \
    "\x51\x5d\xe5\x36\xdd\x1d\x69\x0b\x5e\x2d\x45\x0e\xa4\x27\x7b\x19\x86\x5b\x18\x67\x5b\x13\x66" /* 943 */ \
    "\x5b\x98\xe5\xf8\x61\x5d\x88\xe3\x78\x5c\x5b\xe7\x18\x87\x5b\x68\x79\x68\x60\x12\x59\x59\x04\xea" /* 944 */ \
    "\xe6\x60\x82\x5c\x80\xe5\x61\x97\xda\x56\xce\xd6\x0e\x67\x27\x7b\xe6\x22\xa2\xe8\x32\xda\x98\x5a" /* 945 */ \
    "\x07\x58\x1e\xce\x5e\xf1\xff\x45\x51\xb8\x14\x5a\x5b\x13\x5a\x6a\x5d\xe6\x6a\x5b\x0e\x9a\x27\x7b" /* 946 */ \
    "\x26\x05\xfd\x5c\x5a\x52\x0b\x36\x6c\x70\xbe\xf9\x12\x5a\xa6\x56\x10\xce\x5c\x68\x56\x4c\x27\x7b" /* 947 */ \
    "\xe7\x11\x7d\x5d\x13\x5c\x5a\x4d\xff\x79\x68\x12\x5a\x5b\xaa\x78\x45\x78\x42\x5b\x5a\xea\xb5\xdb" /* 948 */ \
    "\x22\xe8\x32\x1e\x60\x83\x5c\xfd\xd8\x5b\xe6\x60\xda\x5b\x0e\x74\x14\x03\x5b\x27\x7b\x12\x84\x88" /* 949 */ \
    "\xdd\x98\x35\x5f\x5a\xce\x68\x07\x85\x1b\x8d\x1b\x2d\x1a\x05\x59" /* 950 */ \
    "\xaa\xad\xab\xac\x78\x60\xe6\x32\x5f\x6a\x5a\x88\x5b\xa0\x5c\x12\x38\x1a\x27\x7b\x96\x34\xcf\x5d" /* 951 */ \
    "\x7c\x96\x7f\x8c\x98\xc8\xcf\xc6\x67\x64\xce\xd3\xca\xbf\x7a\xbd\x94\xb6\xb9\x9d\xc9\x9e\xbf\x88" /* 952 */ \
    "\x23\x8d\x2c\x27\x7b\x0e\x9a\xe7\xf0\xf2\x5f\x13\x5d\x5a\x27\x7b\x45\x5d\x43\xa2\x5b\x12\x5c\x9c" /* 953 */ \
    "\x25\x9e\xc7\x9d\x9a\xd8\x23\x20\x33\x9f\x52\x9a\x5c\xcd\xe3\xcd\xec\xe7\xbb\x4e\x5a\x27\x30\x32" /* 954 */ \
    "\xce\x64\xda\x56\x97\xce\x5f\x88\x59\x88\xb3\x60\xba\x78\x60\xeb\x8d\x1a\x42\x8d\x5c" /* 955 */ \
    "\xe7\xf9\x3e\x5c\x68\x61\x27\x7b\x61\x1d\x54\x4e\x29\x8a\xa0\xd5\x13\xa1\x0e\x68\x06" /* 956 */ \
    "\xe3\x78\x52\x5a\xe6\x60\x54\x5a\x14\x5b\x5c\x12\x7b\x7f\x27\x7b\x0e\x84\x27\x7b\x96\x5f\xcf\x67" /* 957 */ \
    "\x27\x7b\xe5\x22\x14\x13\x5b\xe5\x78\x6e\x5c\x0e\x9a\x27\x7b\xb3\xda\x98\x70\x5c\x5b\xce\x6a\xdd" /* 958 */ \
    "\xe3\xa0\x82\xe3\x44\x13\xe8\x5b\x0e\x9a\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\xe7\xb0\x81" /* 959 */ \
    "\x27\x7b\x0e\x5c\x13\x5b\x5a\x8c\x50\x15\x5d\x5b\x27\x80\xcc\x5d\xdd\x1e\x5c\x1d\x0e\x86" /* 960 */ \
    "\xe8\xb7\x91\xe5\xb7\xbd\x27\x80\xcc\x5c\xcd\x76\x13\x6f\x5a\x14\x8b\x5a\x12\x9a\x5a\x27\x7b\x12" /* 961 */ \
    "\x3c\x54\x27\x7b\x0e\x9a\x8d\x23\x27\x7b\x0e\x98\x27\x7b\xe6\x1a\x88\x5d\xe0\xf6\x5f\x5f\x6a\x5a" /* 962 */ \
    "\xf6\x60\x42\xa6\x5d\x42\xd2\x5a\x42\x4f\x5e\x61\x79\xb5\xb2\xe8\x2a\xe5\x3d\x88\xfb\x50\x60\xaa" /* 963 */ \
    "\x9a\xbf\xd2\xc3\xce\x67\x64\x94\x7e\xd4\x67\x64\xc0\xc3\xc8\xbe\x7a\x7c\xb9\x7c\x96\x7f\x8c\x98" /* 964 */ \
    "\xac\x19\xc2\x5b\xb1\xe5\x4c\x68\x61\x06\x04\x64\x1a\xcf\x54\x0e\xb0\x80\xe2\xbf\x58\xb9\x27\x7b" /* 965 */ \
    "\x27\x7b\x5c\x1a\xcf\xac\x12\x5c\x54\x14\x9f\xb3\x27\x70\x0e\x5c\x27\x74\x58\x1f\x0e" /* 966 */ \
    "\x5e\x8b\x2c\x42\x32\x5a\x42\xde\x5a\x0e\x9a\x13\x7a\x5a\x14\xb6\x5c\x42\x24\x5a\x43\xa1\x59\xe6" /* 967 */ \
    "\x62\xda\x56\xa5\xce\x5d\x45\x5e\xea\x42\x5f\x5a\x88\x59\x88\x20\x60\x88\xe3\x80" /* 968 */ \
    "\x55\x54\x54\x12\x5a\x9c\x8d\x23\xe5\x2b\x27\x7b\x0e\x9a\x13\x5f\x5a\xe7\xb0\x52\x27\x7b" /* 969 */ \
    "\x5e\xcc\x90\xda\x98\x80\x5c\x43\xcf\x66\xe5\x22\xdb\x43\x5a\x5c\x93\x68\x81\x5c\xce\x7d\xfd\x58" /* 970 */ \
    "\xba\x68\x42\x2d\x58\x56\x13\x1a\x5b\x18\x5a\x5b\xe7\xd9\x98\x4d\xfe\x21\x61\x45\x98\xbb\x27\x6d" /* 971 */ \
    "\xac\x88\xf6\x56\xe5\xcd\x54\x27\x7b\x0e\x80\xe5\xaf\x5c\x80\xe8\xb3\x58\x93\xb7\x60\xb0\xce\xa9" /* 972 */ \
    "\xe4\x5e\x8c\x60\x69\x5b\xe2\x5e\xa0\x3c\x4f\x0e\xa8\x8d\x23\x14\x16\x5b\x42\xe7\x5a\x45\x6b\x0e" /* 973 */ \
    "\xa4\xdd\x45\x6c\xea\x27\x7b\x0e\xa2\x15\x6b\x5a\x27\x7b\x87\x6a\x5a\xe8\x1a\x19\x5d\x5b\xe5\x4e" /* 974 */ \
    "\x69\x5f\x45\xb3\x42\x1d\x5a\x14\xf8\x5a\x42\x35\x5e\x12\x5a\x9d\x27\x5b\xe3\x68\x3d\x5f\x8d\x23" /* 975 */ \
    "\xcf\x5e\x0e\xa9\x45\x41\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x12\x5a\xb1\x27\x7b\xab\xac\x0e\x9a" /* 976 */ \
    "\xe4\x30\xda\x54\x5a\xce\x61\xda\x54\x65\xd0\x60\x0c\x5c\x0e\x68\x27\x7b\xe6\x22\xe8" /* 977 */ \
    "\x22\x5f\x5a\x6a\xe8\x1a\x18\x5a\x5b\x8d\x59\x13\x44\x5b\x54\x56\x4d\xfe\xe6\x60\x74\x5b\x44\x76" /* 978 */ \
    "\x58\x0e\xa5\x27\x7b\x97\x27\x05\xce\xd9\x88\xfb\x29\x5c\xe8" /* 979 */ \
    "\x73\x27\x7b\x5e\x9b\x0e\xa1\x88\xfc\x41\x5c\x8d\x2c\x88\xe4\x70\x41\x5c\xe7\x90\x83\x5d\x27\x7b" /* 980 */ \
    "\x9c\xb3\xb4\x27\x7b\x0e\x9a\x13\xa0\x61\x8d\x2c\x27\x7b\x12\x5a\x9c\xe5\x70\x08\x61\xe5\x68\x0a" /* 981 */ \
    "\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b\x1d\xe7\x10\x79\x5a\x13\x75\x5c\xda\x8e\x5a\xa0\xa3\xcf\x53" /* 982 */ \
    "\x68\x96\x5c\x45\x5b\x44\x88\x59\x90\xa8\x5b\x12\x6f\x59\xaa\xe5\x46\x51\xb0\x5a\x88\xe9\x60\xa8" /* 983 */ \
    "\x15\xcf\x5a\x0e\xa2\x42\xd6\x5a\x87\x6a\x5a\xe8\x1a\x19\x5a\x5b\xe5\x51\x13\xa3\x61\x4c\xfe\x78" /* 984 */ \
    "\x6c\x97\xda\x5c\xce\x5c\x27\x7a\x8d\x35\x60\xe8\x1d\x15\x6d\x5e\x80\xe5\x99\x61\x17\x08\x5f\xdb" /* 985 */ \
    "\x27\x7b\xe5\x4c\x68\x79\xdb\x20\x01\x5a\x13\x7f\x5a\x4d\x01\xce\x1a\x0e\x8a\x27\x7b" /* 986 */ \
    "\x27\x7b\xea\xea\xea\x43\x9d\x5b\xea\xea\xea\x0e\x9a\xea\x43\x3e\x5a\x27\x7b\xea\xea\x12\x5c\x9c" /* 987 */ \
    "\x61\x9d\x5e\x67\x3c\x53\xb2\xb3\xb5\xf7\x1d\x54\x0a\x5c\x14\x5a\x5a\x13\x16\x5c\x8d\x35\x27\x80" /* 988 */ \
    "\x45\x63\x6b\x27\x64\x5a\x58\x6e\xaf\x52\xf6\x60\x78\xb1\xb0\xac\xab\xad\xaa\x68\x56\xe6\x22\x14" /* 989 */ \
    "\xb1\xba\x18\x59\x5a\x5d\xcf\x5b\x56\xc0\xff\x8d\x23\xe8\x1b\x19\x5e\x5c\x0b\x41\x80\xda\x97\x19" /* 990 */ \
    "\x56\xa5\xce\x89\x97\x5a\x97\xce\x84\xda\x56\x9d\xce\x7f\x45\x6f\xea\x0e\x84\x27\x7b\xdb\x54" /* 991 */ \
    "\x0e\x98\x27\x7b\x43\xb9\x59\xe5\x9e\x8c\xe1\x9e\x94\xe3\x9e\x8c\xe5\x9e\x8e\xe1\x9e\x96\xe3" /* 992 */ \
    "\x78\x59\x0a\x1c\x0e\x97\x27\x7b\xfd\x7b\x5d\xe5\x78\x7b\x5d\x0a" /* 993 */ \
    "\xdb\x1b\x11\x5b\x27\x7b\x0e\xa8\xda\x46\x6a\x27\x7b\x0e\xa3\x27\x7b\x12\x7e\x7f\x88\xe5\x70\x57" /* 994 */ \
    "\x73\xe8\x1d\xad\x13\x1d\x5a\x8d\x59\xb1\x18\xa2\x5b\x56\x4d\xff\x25\x0e\x63\x14\x90\x5b\x27\x7b" /* 995 */ \
    "\xad\x12\x5d\x5b\x29\xdb\x96\xa7\xb4\xce\x5e\xdb\x96\xb4\xa7" /* 996 */ \
    "\x27\x89\x8d\x1a\xe8\x32\xdd\x88\x6d\x5e\x5e\xe6\x22\xe8\x32\xa2\xe8\x1a\x80\xdb\x88\x5d" /* 997 */ \
    "\x84\x27\x7b\x96\x5f\xce\x5d\x43\x03\x5a\x56\x68\x79\x18\x7e\x5b\x13\xec\x5a\x06\x86\xdf\x0e\x5c" /* 998 */ \
    "\xa6\x27\x7b\x0e\x96\x13\x5a\x5a\x14\x80\x5b\x27\x7b\xe5\x32\x1d\x9d\x9b\xaa\xae\xaf\xac\x9f\x88" /* 999 */ \
    "\x07\x38\x27\x7b\x97\x9d\xad\xce\xcf\x12\x7b\x8f\x27\x7b\x88\xe3" /* 1000 */ \
    "\x5f\x5a\x5b\xe3\xde\x09\x58\x0e\x9a\x13\x35\x5b\xe5\x30\x27\x7b" /* 1001 */ \
    "\x16\xab\x62\x5b\xce\x5d\x42\x99\x61\x43\x3b\x5f\xf6\xfb\x5a\xa5\xcf\xd1\x45\x11\xda\xd6\x97\xa3" /* 1002 */ \
    "\xdb\x43\x5e\x5a\xb9\xb8\xb0\xdb\x20\x76\x5a\x12\x5a\x5a\x93\x5e\xd1\x69" /* 1003 */ \
    "\xb8\xdd\x48\x5d\x12\xca\x9c\x27\x7b\x97\xd1\xd1\xcf\x5c\x45\xbc\x42\x61\x5f\x83\x60\x5c\x5a\xe5" /* 1004 */ \
    "\xe2\x27\x7b\x97\x5f\x24\xcf\x71\x13\x68\x5a\x56\x68\x79\x18\x11\x5d\xe5\x58\x5d\x4f\x4d\xfe\x60" /* 1005 */ \
    "\x8e\x6c\xda\x56\x8a\x0e\x8a\xce\x7a\x27\x7b\xdb\x54\x6c\x8e\x12\x5a\x5a\xce\x68\xe5\x32\xdb" /* 1006 */ \
    "\x84\x88\xfd\x14\x5b\x8f\xa9\xb0\xfd\x16\x5b\x8c\x3e\xfd\x18\x5b\x12\x7e\x8f\x27\x7b\xe3\x78\x10" /* 1007 */ \
    "\x7e\x5a\x1d\x12\x5a\x97\x42\x77\x5a\x1d\x0e\x99\x13\x9a\x5a\xe5\x78\x6c\x5b\x14\x9f\x60\x42\x67" /* 1008 */ \
    "\x5d\x4f\xff\xfe\x12\x07\xa5\x27\x7b\x97\x36\x06\xce\xa6\x12\x7b\x8f\x27\x7b\x98\xe6\xe0\xdf\x5b" /* 1009 */ \
    "\x68\x79\x14\x68\x5a\x0e\x63\x27\x7b\x12\x5b\xa6\x27\x7b\xae\xc2\xc3\xcd\x7a\xd0\x9b\xc8\xbe\x9f" /* 1010 */ \
    "\x27\x7b\xda\x56\xff\xce\x97\xe6\x1a\xa2\xe8\x32\x8d\x35\xda\x99\xb4\xcf\x8b\xe5\xa1\x5d\x87\xed" /* 1011 */ \
    "\xb8\xdd\x48\x5d\x19\x5a\x5b\x56\xaa\x78\x60\xb1\xb0\x0e\x8a\x27\x7b\xe0\x3a\x97\x64\x5d\xcc\xa1" /* 1012 */ \
    "\x27\x7b\xda\x56\xff\xce\x97\xe6\x1a\xa2\xe8\x32\x8d\x35\xda\x99\xb4\xcf\x8b\xe5\xa1\x5d\x87\x64" /* 1013 */ \
    "\x88\xe6\xdf\xb4\x5c\x0e\xac\x27\x7b\x80\xe5\xa1\x58\x68\x61\x88\xe5\xf7\xb4\x5c\xa5\xe8\x32\x93" /* 1014 */ \
    "\xde\x7f\x63\x14\x60\x5a\x42\x08\x58\x0e\x9a\xe7\xee\x7f\x63\x13\x5c\x5a\x26\xe5\xae\xba\x42\xf8" /* 1015 */ \
    "\xaf\xe3\x3f\x8b\x1a\xf4\x8a\x5f\x30\x5a\x42\x9b\x51\x42\x63\x57\xda\x98\xae\x5a\x5a\xcf\x5d\x42" /* 1016 */ \
    "\x27\x6d\x13\x5a\x54\xe5\x53\xe4\xdf\x8d\x5b\x8e\x59\xe2\xdf\x8d\x5b\x3c\x4c\x0e\x5d\x0a\xd7\x13" /* 1017 */ \
    "\xe3\xe0\xc7\x5d\xe7\x10\xab\x5c\xe7\x18\xc1\x66\x13\x70\x64\x42\xae\x62\x0e\x9a\xe5\x31\x27\x7b" /* 1018 */ \
    "\xb7\xdb\x47\x66\x5a\x45\x5b\xea\x78\x60\x68\x45\x5b\xea\x79\x68\x45\x5b\xea\x61\x56\xe7\x10\x16" /* 1019 */ \
    "\xb3\xb5\xad\x12\x5a\xea\xe8\x32\x8d\x2c\x0e\x9a\x27\x7b" /* 1020 */ \
    "\x56\xe3\x5f\xe4\xa1\x58\xe2\x9f\x5c\x12\x5a\x5a\xe8\x32\x15\x6d\x5e\xdb\x99\xd0\x5c\xce\xaa\x21" /* 1021 */ \
    "\x27\x7b\x1d\x14\xa2\x5c\x13\x68\x5a\x0e\x9a\x27\x7b\x1d\x13\x65\x5a\x45\x5d\x13\x5f\x5a\x14\x97" /* 1022 */ \
    "\xfd\x73\x5d\x5f\x5d\x5a\x0e\x9a\x14\x5a\x5a\x13\x7a\x5e\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 1023 */ \
    "\xdb\x47\x63\x5b\xea\xdd\x1e\x5c\x0e\x86\x27\x7b\xda\x57\x70\xcc\x5d\x43\xe7\x5b\x56\x13\x61\x5a" /* 1024 */ \
    "\x27\x7b\xe6\x1a\x93\x2a\xce\x85\x80\xe5\x70\x8e\x5b\x80\xe8\x78\x90\x5b\x12\x7b\x7f\x27\x7b\x80" /* 1025 */ \
    "\x27\x7b\xe4\x2a\x60\x8d\x1a\xe8\x1a\x80\x92\x70\x96\x5f\xcf\x75\x61\x0e\x84\x27\x7b\xda\x54\x5f" /* 1026 */ \
    "\x70\x5c\x14\x5a\x5a\x27\x7b\x0a\x5a\x42\x80\x5a\x0e\x9a\x13\x5e\x5a\x20\x60\x7b\x5c" /* 1027 */ \
    "\x5b\xac\x4a\x6d\x1e\xd9\xb3\xe0\x76\x29\x3f\x4c\x5a\x9e\x72\xba\x71\xe9\x0f\x93\x1e\xef\xa3\x36" /* 1028 */ \
    "\x5b\xe5\x68\x1d\x5f\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\x13\x5d\x5a\x14\x7d\x60" /* 1029 */ \
    "\x7c\x37\x27\x7b\x97\x8d\x97\xcf\x5f\xe7\xb0\xac\x59\x3c\x12\x7b\x8f\x27\x7b\xe3\xf8\xa8\x5b\xe6" /* 1030 */ \
    "\x27\x7b\xcc\xcb\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x0e\x99\x13\x63\x5a\x14\x0e\x5b\x27\x7b\x18" /* 1031 */ \
    "\xe5\x30\x85\x23\x0e\xa8\x27\x7b\xb8\xb9\xdb\x98\xf4\x5a\xa2\x48\xd1\xb9\x14\xf8\x5a\x12\x5c\x97" /* 1032 */ \
    "\x54\x13\x82\x5c\x27\x7b\x12\x5a\x9c\x42\x73\x5a\x0e\x9a\xe7\xf0\x79\x5d\x13\x5d\x5a\x27\x7b\x42" /* 1033 */ \
    "\x20\x9d\x5b\xb0\xb0\xdb\x20\x52\x5e\x13\x88\x8b\x88\xe3\x66\x0b\x5e\x88\xe2\xa6\x5c\x13\xa0\x3c" /* 1034 */ \
    "\x27\x8d\x50\xdb\x20\x9d\x5b\xb0\xb0\xdb\x20\x52\x5e\x13\x88\x8b\x88\xe3\x66\x0b\x5e\x88\xe2\xa6" /* 1035 */ \
    "\x0e\x9a\x13\x51\x5b\xe7\xf0\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x12\x59\x99\x14" /* 1036 */ \
    "\xaa\xe6\x1a\x80\x5d\x60\x5d\x5a\x9a\xe8\x1a\xb2\x1d\x8d\x1a\xe8\x1a\x80\xda\x98\x5a\x5a\xa7" /* 1037 */ \
    "\x4d\xfe\x12\x14\x05\x27\x89\x97\x34\x34\xcf\x5d\x43\xe6\x5a\xe5\x55\x12\x7b\x8f\x27\x7b\x88" /* 1038 */ \
    "\x42\x5a\x5a\xb8\xdb\x48\x2b\x61\x13\xec\x61\x12\x63\x83\x8b\x5e\xa0\x58\x1a\x58\x26\x3c\x51\x1d" /* 1039 */ \
    "\xae\xa9\x7a\x9d\xa9\xaa\xb3\x8c\x67\x64\xa3\xa0\x7a\x7f\x8b\xb2\x97\x97\x89\xac\x9f\xa8\xb0\xa3" /* 1040 */ \
    "\xfa\xdc\x5f\x54\xdd\x53\x5a\xce\x66\x88\xe4\x7e\x8c\x3a\x88\xe2\x7e\xa0\xa3\x45\x49\x55\x1d\x42" /* 1041 */ \
    "\x7b\x12\x5c\x97\x27\x7b\xcc\x80\xed\x12\x5a\xb1\x27\x7b\xcc\x74" /* 1042 */ \
    "\x9b\x9e\x27\x7b\xdb\x55\xa2\xa1\xcf\x96\x78\x60\x68\x79\x8d\x1a\xe7\xd0\xb8\xe8\x1a\x8d\x59\x13" /* 1043 */ \
    "\x15\xa6\xad\x13\xa7\x9b\x27\x7b\x97\xa5\xa9\xce\xad\x60\x12\x7b\x8f\x27\x7b\x88\xe3" /* 1044 */ \
    "\x0e\x9a\xe7\xee\x5f\x5b\x13\x76\x5b\x27\x7b\xf6\xf7\xcc\x5b\x1d\x43\xe8\x5a" /* 1045 */ \
    "\x13\x5d\x5a\x27\x7b\xda\x97\x43\xce\x61\x0e\xa9\x45\x36\x45\xc3\xea\x12\x5a\xb1\x27\x7b" /* 1046 */ \
    "\x14\x5a\x5b\x27\x7b\xcd\x5d\x45\xa6\xea\x95\x1b\xce\x5d\x45\x9f\xea\x19\x5a\x5b\x0a\x12\x04\xb1" /* 1047 */ \
    "\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x0e\x9a\xe7\xf0\xfb\x5c\x13\x5d\x5a\x27\x7b\x12\x5b\xb1\xb4" /* 1048 */ \
    "\x8d\x2c\x0a\x5c\x27\x7b\x0e\x9a\x14\x5f\x5b\x5d\x30\xe5\xf6\xae\x5c\xe5\xe6\xd7\x5c\x27\x7b\x1d" /* 1049 */ \
    "\xfe\xe7\x10\x2e\x5d\xe7\x18\x52\x5d\x13\x5e\x5a\x4d\xff\x0e\x84\x27\x7b\x96\x5b\xcf\x82\xda\x54" /* 1050 */ \
    "\x5f\x5a\x5b\xe3\xe0\x25\x5c\x8d\x1a\xe2\x00\x51\x5d\x13\x52\x5d\xe5\x2f\x0e\x9a\x27\x7b\x42\xc4" /* 1051 */ \
    "\xb3\x46\x27\x7b\x95\x42\xcf\x98\x68\x79\xb2\x88\xe8\x60\xf7" /* 1052 */ \
    "\x63\xe7\xf0\x18\x5b\x27\x7b\xe7\x10\x24\x5c\x19\x5a\x5b\x56\xff\xff\x0e\x89\x27\x7b\x88\xe3\xf8" /* 1053 */ \
    "\x85\x5b\x12\x5c\x9c\x27\x7b\x14\x5a\x5b\x13\x5a\x5e\xea\xe5\x78\x85\x5b\x0e\x9a\x27\x7b\xb4\xb3" /* 1054 */ \
    "\x72\x14\x5a\x5a\x42\xbb\x57\x12\x5a\x9c\x88\xe5\xf8\x11\x6b\x8d\x23\x8d\x2c\x42\xac\x57\x0e\x9a" /* 1055 */ \
    "\xce\x7d\x96\xf9\xcf\x48\x80\xe5\x8e\x13\x24\x5a\xe7\x9f\xc4\x80\xe1\xde\xda\x5a\x85\x21\x85\x1b" /* 1056 */ \
    "\x5b\xcc\xad\x88\xe6\x78\x5a\x66\x88\xe3\x70\x5c\x66\x12\x7a" /* 1057 */ \
    "\x1d\x0e\x18\x27\x7b\x97\x8e\x6c\x1d\x78\xfb\x86\x5a\xaa\xe6\x32\xa2\xe8\x32\xdb\x88" /* 1058 */ \
    "\x5b\xb7\xaf\x85\x48\x5d\x4f\xb0\xb9\x88\xe6\xf8\x25\x60\x68\x79\x68\x61\x13\xa6\x5a\x56\x06\x86" /* 1059 */ \
    "\x79\x68\x61\x18\x5a\x5a\xe5\x58\x13\x01\x60\x56\x06\x1a\x22\x5e\x88\x8c\x60\x01\x60\x04\x3c\x4e" /* 1060 */ \
    "\xe8\x60\x86\x5a\x13\x5a\x6a\x56\x8d\x59\x0a\xaa\x4c\x08\xcf\x72\x10\x9b\x80\x92\x8f\xcf\x4d\xa1" /* 1061 */ \
    "\x1b\x60\x43\xd2\x5d\xdb\x59\x64\x55\xce\x88\x97\x5a\xa5\xcf\x5d\x43\xc2\x5e\xda\x56\xc6\xce\x44" /* 1062 */ \
    "\x8a\x67\xda\x86\x61\xa0\x3c\x54\x0e\x9a\x13\xa5\x67\x14\xd2\x68\x27\x7b\x12\x5b\xb1\xe5\x68\xbb" /* 1063 */ \
    "\x40\xcb\xb2\x58\x1a\x96\xda\xcf\x4a\x8d\x1a\x8d\x23\x0a\x5c\x54\xf3\x27\x80\x55\x9b\xdd\x53\x5f" /* 1064 */ \
    "\x56\x4d\xfe\x0e\x9a\x13\xac\x5f\x8d\x2c\x42\x4e\x57\xcd\x5d\x43\x28\x5a\x12\x5a\x9c\x8d\x23\x8d" /* 1065 */ \
    "\x67\x64\xc0\xc9\xcc\x7a\x7f\x7f\xc0\x7a\xc3\xc8\x7a\x82\x84\x88\xbc\xbb\xce\x83\x7a\xbe\xc9\x7a" /* 1066 */ \
    "\xe8\x1a\x68\x79\x54\x15\x5e\x5a\x13\x99\x5b\x80\xe3\x69\x80\xe3\xa9\x62\xdd\x1d\x5c\xe6\x24\x80" /* 1067 */ \
    "\x7f\x8a\x67\x64\x94\x94\xb5\xb4\xb4\xb0\xb7\x7a\xb1\xc9\xcc\xc7\x7a\xbc\xd3\x7a\x9e\xbf\xbb\xbe" /* 1068 */ \
    "\xc0\xdb\xd7\x74\x59\x55\x5a\x5a\x69\xe1\xed\x5a\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 1069 */ \
    "\xe6\x60\x9d\x5b\x14\x74\x5b\x0e\x7f\x27\x7b\x0c\x9f\x27\x81\x7a\x5b\xba\x0a\x5c\x40\x9a\x0a\x5d" /* 1070 */ \
    "\xaa\xcf\xa8\xc5\xa3\xc8\xa2\xbf\x9b\xbe\x74\x45\xa8\x1d\x5a\xae\xb4\x54\xfe\xce\x5e\x61\x5b\x67" /* 1071 */ \
    "\xb3\xb7\xdb\x47\x60\x5b\x19\x5a\x5b\xb1\xe7\x10\x4d\x5c\xfe\xff\x12\xad\xa0\x13\x5f\x5a\x8d\x35" /* 1072 */ \
    "\x5b\x13\x5f\x5a\x4d\xfe\x20\xe0\x69\x61\x5a\x0e\x74\x14\x3e\x60\x5b\x44\x27\x7b\x0e\xa8\x14\x6a" /* 1073 */ \
    "\x5b\x12\x62\x61\x27\x6d\x0a\x5a\x40\xca\x40\xcb\x58\x1a\x45\x52\x0e\x73\x27\x7b\x96\x5a" /* 1074 */ \
    "\x32\x5d\x25\x5d\x2b\x8d\x2c\x42\x40\x5a\xdd\x48\x7b\xdb\x58\x5a\x4a\xcc\x5d\x43\x1a\x5a\xb0\x88" /* 1075 */ \
    "\x2a\x97\xac\x9b\xce\x25\x61\xbb\x1d\x88\x20\xe0\xa9\x62\x5a\x12\x9e\xb0\x27\x7b\xdb\x54\xa6\xad" /* 1076 */ \
    "\x60\xd8\x5d\x58\x0e\xac\xea\x27\x7b\x88\xe6\x60\x9f\x5d\x80" /* 1077 */ \
    "\x99\x13\x5e\x5a\x14\x5a\x4a\x27\x7b\x0e\x98\x27\x7b\x88\xfb\x5c\x4a\x97\x38\x07\xce\x5d\x45" /* 1078 */ \
    "\x0e\xa8\x14\x74\x5b\x27\x7b\x12\x5b\x97\x14\xf8\x5a\x27\x7b" /* 1079 */ \
    "\x1f\x91\x88\xe3\x90\x98\xd6\x88\xe6\x78\x9a\xd6\xe5\x54\x13\x65\x5a\x56\x4d\xfe\xe8\x33\xe3\x71" /* 1080 */ \
    "\xcd\x88\x7e\x15\xcf\x5b\x0a\x9e\x16\x28\xd3\xf7\x22\x9d\xdb\x55\x51\x60\xd0\x4e\x06\x7c\x6b\x2f" /* 1081 */ \
    "\x54\x6c\xd9\x75\x15\xb4\x5c\xe4\x69\xda\x4b\x59\xe4\x2b\x0e\x5c\x27\x7b\xdd\x1d\x5b\xdb\x55\xc3" /* 1082 */ \
    "\xb1\x0e\x89\x27\x7b\xe5\x55\x0e\xa8\x13\x81\x5a\x27\x7b\xcc\x9a\x12\x5b\x9d\x8d\x23\xe7\xaf\x78" /* 1083 */ \
    "\x0a\x5c\x42\xb2\x5a\x0e\x99\x13\x6f\x5b\xe7\xf0\x5d\x5b\x58\x1e\x27\x7b\x12\x5b\xb1\x98\xe5\xe8" /* 1084 */ \
    "\x5c\xb2\xc4\x6a\xb3\x54\xf3\x27\x80\x55\xc2\x5c\x54\xb2\xc2\x9f\xb3\xb4\x27\x7b\x1d\x56\x13" /* 1085 */ \
    "\xf4\xc3\x5d\xc7\x5a\xf4\xeb\x5c\xc7\x5a\x19\xc6\x5e\x78\xb1\x0a\x7a\xaa\x8b\x1a\xaa\xf4\xd5\x60" /* 1086 */ \
    "\x69\x0b\x5e\x2d\x45\x5d\xb8\x60\xfb\x50\x5a\x83\x1d\xe8\x1a\x0e\xa4\x27\x7b\x45\x65\xb5\x9e\xbf" /* 1087 */ \
    "\x0a\x5c\x13\x5a\x62\x14\x5a\x5a\x27\x80\x0e\xa6\x27\x7b\x67\x64" /* 1088 */ \
    "\x27\x7b\xdb\x54\xd2\x42\xce\xa0\xe6\x1a\xec\xec\xa2\xe8\x32\xe1\x24\xe1\x24\xec\xeb\xdb\x88\x5d" /* 1089 */ \
    "\x14\x89\x5b\x12\x5b\x9d\x13\x61\x5a\x27\x7b\x12\x5a\xa6\x27\x7b\xbd\x94\xb6\xc3\xc9\x88\xcd\xd3" /* 1090 */ \
    "\x14\x89\x5b\x13\x7a\x5a\x27\x7b\x12\x5b\x97\x27\x7b\xe5\x32\x0b\x5d\x14\x93\x5b\x0e\x9a\x27\x7b" /* 1091 */ \
    "\x43\xd1\x5b\x12\xf7\x60\x5f\x5b\x5c\x7f\x5a\x58\x2a\x46\x58\x26\xcf\x5b\x1d\xe0\x3a\xe5\x52\x15" /* 1092 */ \
    "\x27\x6d\x68\x79\xcc\x5f\x14\x93\x5b\x45\x5d\x14\xcb\x5b\x0e\x63\x27\x7b\x12\x5a\xa6\x27\x7b\x64" /* 1093 */ \
    "\x9e\x9e\x12\x2a\x38\x27\x7b\x97\x2a\x38\xce\xcf\x78\x13\x6a\x5a\x8d\x1a\xe8\x1a\x80\xe5\x90\xde" /* 1094 */ \
    "\x9d\x94\xb6\x9d\xa9\xa8\xa0\xa3\xa1\x88\xad\xb3\xad\x5a\x0e\x95\x14\x5d\x5b\x27\x7b\xcc\xd2\x0e" /* 1095 */ \
    "\x18\x7d\x5a\x5d\x4f\xe5\x58\x13\xb7\x5e\x98\xe4\xc0\x5e\x56\x06\x8c\x1e\x04\x3c\x54" /* 1096 */ \
    "\x5e\x43\xe3\x9e\x5b\xe5\x30\x0e\x9a\x13\x5d\x5a\x27\x7b\x52\x1d\xad\x20\x60\x04\x5d\x5c\xea\xfb" /* 1097 */ \
    "\x27\x7b\x0e\x61\x27\x7b\x1d\x1a\x60\xd0\x63\x32\x5a\xd2\x63\xd3\x64\xd4\x65\xd5\x66\x31\x42\x65" /* 1098 */ \
    "\x7c\x27\x7b\x12\x7c\x80\x9d\x82\x8b\x83\x80\x7c\xa6\x27\x7b\xea\xea\xae\xc2\xc3\xcd\x7a\xca\xcc" /* 1099 */ \
    "\x7e\x0e\x9a\x13\x5b\x5a\x14\xce\x5f\x27\x7b\xcc\x72\x59\x60\x5a\x5b\x45\x25\x0e\x98\x27\x7b\x21" /* 1100 */ \
    "\xa7\xa5\x27\x7b\xcc\x5d\x43\x83\x5b\xb8\xb0\xe5\x58\x8d\x1a\xaa\x79\x1e\x60\xa6\x5a\x88\xe3\xde\x36" /* 1101 */ \
    "\x27\x7b\x0a\x5c\x42\x80\x5a\x0e\x9a\x13\xb2\x5b\xe7\xf0\x5f\x5b\x27\x7b\x12\x5b\xb1\xe5\xe8\x0d" /* 1102 */ \
    "\xa0\xa8\x7f\xb2\x97\x97\x8e\xb2\x7a\xa1\xa9\xae\xa9\x7a\xaa\xa4\xb0\xa3\xac\xad\xa3\x9d\x67\x64" /* 1103 */ \
    "\x1a\x63\xaa\x25\xb4\xb2\x42\x2e\x5a\x78\x12\xbb\x63\x42\x77\x5a\x61\x68\x79\xe6\x60\x41\x63\x18" /* 1104 */ \
    "\x88\x8b\x5e\xa0\xa0\x3c\x53\x1d\x5a\x5a\x42\x41\x59\x0e\x9a\xe7\xf0\x5f\x5b\x13\x3b\x5a\x27\x7b" /* 1105 */ \
    "\x45\x5c\x45\x49\x0e\x84\x27\x7b\x96\x5c\xce\x5e\x0e\xa6\x27" /* 1106 */ \
    "\xda\x4c\x92\xaa\xad\xab\xac\x54\xdd\x1e\x62\x55\x88\xe2\x6e\x0e\x5b\x27\x70\xa0\x0e\x73\x27\x7b" /* 1107 */ \
    "\x49\x0e\x84\x27\x7b\x96\x5c\xce\x5e\x0e\xa6\x27\x7b\x20\x60\x16\x5b\x5a\x45\x5a\xfa\x17\x5b\x13" /* 1108 */ \
    "\x14\x0d\x5b\x0e\xa8\x13\x65\x6b\x27\x7b\xea\xcd\x5c\x45\x6b\x42\xa3\x5a\x14\xda\x5a" /* 1109 */ \
    "\x84\x27\x7b\x96\x5c\xce\x65\x0e\x63\x14\x38\x5b\x27\x7b\x0e\xa6\x27\x7b\x0e\xb0\x14\x54\x5b\x19" /* 1110 */ \
    "\x0a\x5c\x42\xf6\x5a\x0e\x9a\x13\x42\x5d\x8d\x2c\x42\xfd\x5a\x12\x5b\xb1\xe5\x68\x45\x5d\xe5\x70" /* 1111 */ \
    "\x2b\x42\x0a\x5a\x27\x80\xb4\xb7\x79\x15\x5b\x5a\xcc\x5f\x15\x5a\x5a\x8d\x1a\x1d\x9e\xcc\xc9\xca" /* 1112 */ \
    "\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x1e\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14\x8c" /* 1113 */ \
    "\x0e\x96\x14\xfb\x5e\x8d\x23\x27\x7b\xed\x0e\x9a\x14\x7a\x5b\x13\xea\x62\x27\x7b\x0e\x98\x27\x7b" /* 1114 */ \
    "\xd7\x56\x78\x68\xe8\xb8\x6d\x1e\x98\xde\x5a\x79\xe3\x18\xfd\x5a\xe6\xe0\xff\x5a\xe3" /* 1115 */ \
    "\x12\x5c\x97\x27\x7b\xcc\x6d\xea\xea\xed\x13\xe4\x5a\x14\xe4\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b" /* 1116 */ \
    "\xa5\x5d\x27\x7b\xcc\xf9\xed\x17\x2a\x61\x8d\x2c\x42\xe7\x58\xaa\x0e\x9a\xe5\x27\x27\x7b\xb2\xed" /* 1117 */ \
    "\xb2\xda\x98\x5d\x5b\x5a\xce\x6a\x15\x74\x5b\x9d\xe4\x70\x5d\x5b\x8a\x71\xdb\x55\x07\x5b\xcf\x4d" /* 1118 */ \
    "\x27\x7b\x0e\x9a\xe7\xf0\x61\x5b\x13\x00\x5b\x27\x7b\x12\x5b\xb1\x98\xe5\xe8\xab" /* 1119 */ \
    "\x07\x5d\x4d\xfe\x80\x21\x60\x5a\x5a\x5d\x5b\xb8\x78\x60\xe6\x1a\xa2" /* 1120 */ \
    "\xe5\xb7\x5b\xb1\x18\xa3\x5c\x5d\x4d\x13\x5d\x5a\x4d\xfe\x14\xcf\x5c\x5d\x2d\x0e\x74\x27\x7b\x19" /* 1121 */ \
    "\x88\x18\x47\x5c\x27\x7b\x0e\x74\x14\x5a\x59\x27\x7b\x1d" /* 1122 */ \
    "\x8d\x23\xe5\x2b\x27\x7b\xaa\x13\xa6\x5f\x0e\x9a\x27\x7b\xb2\x1d\x88\x20\x60\x2a\x5a\x5b\x88\xe5" /* 1123 */ \
    "\x23\x8d\x2c\x8c\x1a\x27\x7b\x0e\x9a\xe5\xf6\xb5\x5c\x13\x5d\x5a\xe5\xee\xaf\x5c\xdd\x44\x5d\xe3" /* 1124 */ \
    "\x27\x7b\xcc\x6e\x14\x37\x5c\xdb\x60\x39\x5c\x5a\x5b\x13\x60\x5a\xe5\x78\x94\x5d\x0e\x9a\x27\x7b" /* 1125 */ \
    "\xb0\x5e\x5d\x38\xe4\x67\xe2\x69\xa1\x9d\xdb\x59\x5a\x5b\xcf\x4e\x15\xa7\x5e\x5d\x38\xe4\xde\xa4" /* 1126 */ \
    "\xea\xe3\x9f\x5b\xea\xea\xea\x14\xce\x5f\xea\x13\x72\x5a\xea\x0e\x9a\xea\xea\x27\x7b\xea\xcc\x64" /* 1127 */ \
    "\x9e\x98\xdb\x18\xb0\x5d\xb5\x9e\x0e\x74\xe7\xf0\xbf\x5d\x27\x7b\x0e\xa8\x13\x61\x5a\xe7\xf0\x02" /* 1128 */ \
    "\xe6\x22\xe8\x32\x14\x9a\x5b\x13\x5c\x5a\x12\x5a\x27\x7b\x79\xdb\x98\x9a\x5b\xa7\xb4\xce\x62\xdb" /* 1129 */ \
    "\xdb\x1f\x5d\x5b\x60\x0e\x89\x27\x7b\x88\xe3\xf8\xd1\x5c\x88\xe6\xe0\xd3\x5c\x61\xe5\x2f\xdb\x1c" /* 1130 */ \
    "\x6f\x80\xe3\xaf\x71\x13\x72\x5a\x0e\x9a\x14\x85\x5d\x27\x2e\x43\xfa\x58\xad\x12\x7a\x6c\x27\x89" /* 1131 */ \
    "\x60\xea\x14\x5a\x5b\x0e\x9a\x27\x7b\xcc\x85\x88\xe5\x70\xdc\x5b\x88\xe5\x68\xde\x5b\x12" /* 1132 */ \
    "\xa8\x14\x39\x5b\x42\x9f\x5a\xcc\x77\x12\x5c\x97\x14\xf8\x5a\x42\x94\x5a\xed\x0e\x9a\x0b\x57\x14" /* 1133 */ \
    "\xff\x21\x9e\x56\x9a\x60\xe6\x9e\x58\x13\x1c\x5b\x15\xcd\x60\xf6\xf6\xb2\xda\x26\x5b\xaa\xf7\x3c" /* 1134 */ \
    "\x5d\x5a\x14\x0f\x5d\x27\x7b\xe3\x30\xdb\x1c\xf2\xb0\x93\x6e\xce\xc8\x12\x5c\x9c\x8d" /* 1135 */ \
    "\x05\xb3\x0e\xa7\x58\x1e\x27\x7b\xcc\x83\x12\x5b\x96\x85\x2c\x58\x1e\x0c\xf9\x58\x1a\xa4\x27\x7b" /* 1136 */ \
    "\x27\x7b\x79\x45\x5e\x45\xa1\x45\x28\xaa\x13\x59\x59\xe5\x32\x0e\x99\x14\x19\x5b\x27" /* 1137 */ \
    "\x7b\x8f\x27\x7b\x60\x79\x12\xc0\x7f\xe5\x2d\x27\x7b\x79\xe2\x68" /* 1138 */ \
    "\x88\x5e\xa9\xa7\xce\x9f\x85\x23\x85\x2c\x12\x5c\x9c\x27\x7b\x88\xdd\xe0\x76\x5e\x61\xcc" /* 1139 */ \
    "\x9a\x27\x7b\x0e\x98\x27\x7b\x88\x20\x60\x6d\x5b\x5a\x25\xf6\x88\xda\x98\x6d\x5b\x5a\xcf\x82\xad" /* 1140 */ \
    "\x82\xab\xac\x13\x57\x5d\x14\x5a\x5b\x0e\x9a\x27\x7b\xcc\x6d\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b" /* 1141 */ \
    "\x22\xe1\xa1\x5c\x88\xe3\xde\x80\x5b\x54\x16\x97\x5d\x55\x0e\xa4\x15\xa7\x5d\x1b\x45\x5e\x27\x7b" /* 1142 */ \
    "\x27\x7b\xe6\x60\x64\x5b\x68\x61\x0e\x10\x13\x70\x5e\x18\x68\x5b\xe5\x58\x06\x8c\x1e\x04\x3c\x54" /* 1143 */ \
    "\xb8\xdd\x48\x5d\xad\xab\x78\x60\x8d\x1a\x78\xaa\x79\xfb\x56\x5b\x9a\x97\x7f\x5a\xce\x61\x59\x60" /* 1144 */ \
    "\xb7\xdb\x47\x5d\x5b\x12\x27\x05\x27\x7b\x97\x14\x36\xce\xa4\x78\xe6\x1a\xa2\xe8\x32\xfb\x5d\x5a" /* 1145 */ \
    "\xe6\x22\xe8\x32\xe8\x1a\x0e\x99\x27\x7b\xa3\xe5\x54\x18" /* 1146 */ \
    "\x68\x79\x61\x18\xdb\x5c\xe5\x58\x06\x96\x7e\xce\x5f\x8e\x4a\x04\x45\x50\x1d\x43\x51\x5a\x42\x40" /* 1147 */ \
    "\x21\x10\x5b\x0b\x5b\x8c\x1a\xba\x27\x80\xcc\x5f\xf7\xbb\x9c\x45\x50\x27\x7a" /* 1148 */ \
    "\xad\xab\x60\x78\xf6\xe6\x22\xe8\x32\x42\xb7\x5a\xda\x98\xa3\x5d" /* 1149 */ \
    "\x15\x5a\x5a\x12\x5a\xa5\xf6\x88\x59\x78\x72\x5a\x88\xe5\x70\xc9\x5a\x12\x5a\x8b\x27\x7b" /* 1150 */ \
    "\x5b\xe5\x4c\xdd\x20\x64\x13\x5e\x5a\x4d\xfe\xac\x0e\x89\x27\x7b\xe5\x54\x88\xe3\xb7\x68\xdb\x1c" /* 1151 */ \
    "\x58\xdd\x41\x4a\xe5\x21\x0b\x5e\x2d\x42\xe6\x23\x5d\x1b\xaa\x12\x81\x5a\xaa\x13\xe7\x62\x56\x4d" /* 1152 */ \
    "\xbf\xea\xf6\xda\x56\xa5\xce\x5c\x45\x8d\x12\x5c\x97\x27\x7b\xe5\x32\xaa\xad\xab\xac\x78\x68\x79" /* 1153 */ \
    "\x9a\xe3\xf0\xe5\x5c\xe3\xe0\xe7\x5c\x0e\x9a\x13\xa0\x5b\xe7\xf0\x5a\x5b\x27\x7b\x12\x5a\x9c\xf3" /* 1154 */ \
    "\x6e\xcf\x74\x18\xd2\x5b\x13\x70\x5a\x50\x6e\xa0\x3c\x55\x14\xd2\x5b\x0e\x63\x27\x7b\x20\x60\xd1" /* 1155 */ \
    "\x19\x5a\x5b\xb1\xff\xff\x8d\x1a\xe8\x1a\xdb\x21\x5d\x5b\x80\xda" /* 1156 */ \
    "\x70\x8c\x6e\x0e\x9a\x27\x7b\xb9\xe5\x3f\xb7\x24\x5c\x5a\x5a\xad\x60\xab\x13\x5a\x5e\xe1\x68\xdc" /* 1157 */ \
    "\x27\x7b\x96\x5c\xcd\x5f\x8d\x1a\x60\xaa\x25\x19\x78\x60\xe5\x90\x5c\x5a\x85\x51\xdb\x58\x5a\x6a" /* 1158 */ \
    "\x55\x87\x73\x5a\xe8\x1a\xaa\x13\x21\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25\x0e\x63\x14\x8c" /* 1159 */ \
    "\x5b\x8b\x2c\x0e\x9a\x27\x59\x12\x5a\x9c\x8b\x23\x27\x59\x0e\x9a\x14\xa9\x5a\x0b\x5d\xe3" /* 1160 */ \
    "\x5c\xea\x42\x27\x7b\x45\x61\xea\x20\x60\x75\x5b\x9d\x29\x26\x20\x60\x76\x5b\x9a\x9d\x9a\xda\x55" /* 1161 */ \
    "\x0e\x14\x27\x7b\xda\x56\x05\xcf\x5c\x45\x8b\x12\x7b\x8f\x27\x7b\x78\x60\x12\x6a\x5a\xaa\x61" /* 1162 */ \
    "\xb7\xdb\x47\x62\x5b\x60\x78\x68\x79\xe4\xe0\x80\x5d\x87\x5f\x5a\xe3\xe0\xa5\x5f\x21\xe0\xa7\x5f" /* 1163 */ \
    "\x15\xe7\x5c\xea\x27\x7b\x16\x0b\x6c\xea\x18\xd5\x5c\x27\x88\xaa\xe6\x22\xe8\x32\xe8\x1a" /* 1164 */ \
    "\xbd\x49\x42\x80\x6c\x19\xf7\x61\x3e\xc0\x37\x0a\xce\x7f\x43\x7f\xaa\x45\xcb\x72\x08\xfa\x49\x7e" /* 1165 */ \
    "\x12\x5b\x8f\x27\x7b\xe5\x4d\xe6\x21\x12\x76\x8f\x27\x7b\xe6\x60" /* 1166 */ \
    "\x19\x83\x5b\x88\xfa\x65\x5b\x88\xda\x98\x64\x5b\x9f\xce\x5f\x88\x5d\x98\x5d\x5b" /* 1167 */ \
    "\x0e\x73\x27\x7b\x5e\x9b\x0e\x5c\xe4\x2a\x27\x7b\x14\xa9\x5a\x42\x65\x5a\x0e\x5b\x27\x7b\x0c\xc0" /* 1168 */ \
    "\xe3\x67\xe5\x4f\xa8\x88\xe4\x5e\xe2\x9f\x5c\xb5\xad\xab\x0e\x9a\x14\x57\x5a\x13\x5d\x5a\x27\x7b" /* 1169 */ \
    "\xe5\x51\x13\xb0\x5b\x4d\xfe\xe8\x32\x12\x83\x5b\x78\xaa\x25\x0e\x74\xf3\x26\x0e\xa8\x0f\x99\x14" /* 1170 */ \
    "\x84\x27\x7b\xdb\x54\x74\x60\xcf\xa9\x0a\x5c\x13\xda\x5a\x8d\x2c\x27\x80\xcc\x9e\x15\x93\x5b" /* 1171 */ \
    "\x5b\x0e\x9a\x27\x7b\x42\x19\x5c\x0e\x9a\x13\x5d\x5a\x14\x01\x5e\x27\x7b\x12\x5b" /* 1172 */ \
    "\x0e\x9a\x27\x7b\x42\x9f\x5a\xcc\x77\x85\x23\x85\x2c\xe5\x78\x6d\x5d\x12\x5a\x9c\x27\x7b\xcc\x68" /* 1173 */ \
    "\xfd\x32\x5b\x21\x60\x40\x5b\xed\x73\x85\x23\x85\x2c\xe5\x78\x4c\x5b\x12\x5a\x9c\x27\x7b\xcc\x68" /* 1174 */ \
    "\x0e\x8a\x27\x7b\xe4\xb8\x66\xe6\x34\x96\x5e\xcc\x6d\x12\x4b\xf6\x18\x45\x63\x27\x7b\x97\x01\xc1" /* 1175 */ \
    "\x5b\x97\xec\x57\xd1\x9e\xfd\x3c\x5a\x13\x5d\x5a\x14\x3e\x5a\x0e\x9a\xf6\x59\x78\x72\x5b\xcc\x8c" /* 1176 */ \
    "\x12\x07\x38\x14\x07\x38\x27\x7b\x97\x5a\x5a\xcf\x5c\x45\xc5\x78\x0e\x8f\x0a\x7b\x27\x7b\x88\xe3" /* 1177 */ \
    "\xea\xea\xea\xea\xea\x43\x22\x5c\x75\xb5\x8a\x95\x8b\x95\x8d\x91\x95\x8e\x8b\xc7\xa2\xbb\xca\xca" /* 1178 */ \
    "\xce\x7f\xda\x56\xa9\xcf\x77\x0e\x89\x27\x7b\x60\x79\xe7\xb1\x78\x0a\x5a\x13\x67\x5a" /* 1179 */ \
    "\x56\x97\xc3\xc3\xce\x44\xda\x56\x6b\xcc\x99\xda\x56\x6c\xd1\x94\x88\x59\x78\xb7\x61" /* 1180 */ \
    "\x5e\x5a\x0e\xa4\x27\x7b\xfb\x86\x5a\xe3\xe0\x72\x5a\xe5\xf8\x5a\x5a\x59\x3d\x1f\x5d\x21\xe0\x68" /* 1181 */ \
    "\xe7\xf0\x5a\x5b\x27\x7b\x13\x1e\x60\xab\x0e\x9a\x13\x5b\x5a\xe7\xf0\x1f\x5b\x27\x7b\xb3\x3c\x4b" /* 1182 */ \
    "\xb5\xdd\x45\x5d\xaa\x78\x60\xad\x56\x0e\xac\x27\x7b\xa5\xa5\x80\xe8\x79\xb5\x68\x61\x8d\x50\x06" /* 1183 */ \
    "\xfd\xeb\x5a\x0e\x9a\x13\x75\x5b\xea\x27\x7b\xcc\x6a\x12\x5a\x9c\x8d\x23\x27\x7b\x0e\x9a\x0b\x5e" /* 1184 */ \
    "\xe0\x5f\x5b\x50\x2a\xe2\xe0\x5f\x5b\x9f\x9b\xdb\x53\x10\x5c\xce\x5d\x43\x45\x59" /* 1185 */ \
    "\x28\x9c\x27\x7b\xcd\xbe\x12\x7b\x8f\x27\x7b\x54\x98\xe3\xf8\x4e\x5b\x98\xe6\xe0\x50\x5b\x55\x0a" /* 1186 */ \
    "\x9a\x27\x7b\x68\x61\x12\x5a\x9c\x8d\x23\x88\xe5\x70\x8a\x5b\x27\x7b\x0e\x9a\x14\xb2\x60\x13\x64" /* 1187 */ \
    "\x16\x80\x5a\xac\xad\x78\x60\xe6\x37\xe5\x1f\x5f\x6a\x5a\x88\x5b\x60\x57\x5d\x12\x04\x04\x27\x7b" /* 1188 */ \
    "\xca\x5d\x12\x7e\x7f\x27\x7b\x20\x60\x13\x5d\x5a\xea\x0e\x89\x27" /* 1189 */ \
    "\x5b\x1d\x68\x79\x14\x33\x5d\x13\x72\x5a\x0e\x9a\x27\x7b\x1d\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b" /* 1190 */ \
    "\x7f\x27\x7b\x0a\x5d\x27\x7b\x14\x58\x5c\x12\x5b\x7f\x27\x7b\x0a\x5b\x27\x7b\x0e\xa1\x8c\x2c\x18" /* 1191 */ \
    "\x27\x7b\x14\x45\x5b\x0e\xa8\x27\x7b\xcd\x5d\x45\xb5\xea\x18\xf8\x5a\x07\x97\x9d\xa9\xcf\x62\x43" /* 1192 */ \
    "\x0e\x9a\x42\xa6\x5a\x18\x65\x5b\xb3\xdb\x1b\x4f\x5b\x14\x47\x5c\xe5\x54\xe4\x5e\x8e\x5a\xe2\x5f" /* 1193 */ \
    "\x5b\xaa\x0e\x5b\x1a\x3e\x60\x13\x61\x5b\x14\x5a\x5b\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27" /* 1194 */ \
    "\x12\xa5\x37\xf7\x29\x97\x5a\xa5\xce\x69\x42\x96\x5c\xf7\x88\x59\x88\x6d\x5b\x0e\x98\x27\x7b\x45" /* 1195 */ \
    "\x32\x0e\xb5\x27\x7b\xed\x18\xa2\x5b\xe5\x35\x13\x61\x5a\xe5\x30\xe6\x22\xe8\x32\x0e\x9a\x27\x7b" /* 1196 */ \
    "\x27\x7b\x0e\x9a\xe5\x78\xf2\x5b\x13\x5f\x5a\x14\x4e\x5c\x27\x7b\xda\x98\x54\x5c\x5b\xcf\x63\xfb" /* 1197 */ \
    "\x5d\x5a\x13\x5e\x5a\x27\xa5\x88\xda\x98\x60\x5a\x5d\xce\x86\x12\x5c\x9c\x8d\x23\x8d" /* 1198 */ \
    "\x0e\x9a\x14\xf6\x60\x13\xc8\x5a\xf6\x88\x59\x78\x88\x5b\x12\x5b\xb1\xe5\x68\x84\x5b\xe5\x70\x86" /* 1199 */ \
    "\xda\x43\x33\xcc\x6d\x0a\xb4\x0a\x5c\x42\x97\x5a\x0e\x9a\x13\x1f\x5b\xea\xe7\xf0\x5f\x5b\x27\x7b" /* 1200 */ \
    "\x42\x32\x59\x0e\xa8\xe7\xf0\xe1\x5b\x85\x23\xe2\xe8\xca\x5c\xda\x18\xca\x5c\x5d\xd1\x1c\x27\x7b" /* 1201 */ \
    "\x14\x33\x5b\x27\x7b\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x8d\x2c\x13\x3d\x5b\x27\x7b\xb4" /* 1202 */ \
    "\xad\xe7\x11\x1c\x5f\x19\x5a\x5b\x13\x5d\x5a\x56\x4d\xfe\xe5\x46\x12\x59\x59\x27\x7b\xdb\x55\x8e" /* 1203 */ \
    "\x32\xe8\x1a\x42\x79\x79\x20\x60\x2a\x75\x5a\x0e\x69\x27\x6a\xfc\x21\x75\x96\x61\xcc\xcd\x14\xe0" /* 1204 */ \
    "\xed\x13\xf2\x5a\x14\xf2\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x45\x32\x27\x7a\x84\x88\xbd\xc9\xc7" /* 1205 */ \
    "\xa8\x9e\xce\xa6\x1d\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x12\x5a\xb1\x27\x7b\xac\xab\x0e\x9a\x13" /* 1206 */ \
    "\x85\x23\x0e\xa8\x27\x7b\xcc\x7a\x14\xf8\x5a\x12\x5c\x97\x27\x7b" /* 1207 */ \
    "\x0e\x99\x27\x7b\xe5\x4c\xda\x96\xa7\xce\x76\x0a\x5c\x42\x29\x59\xf1\x13\xd6\x5a\x0e" /* 1208 */ \
    "\xee\x23\x5b\x0e\x9a\xe7\xee\x5f\x5b\x13\x19\x5a\x27\x7b\xcc\x6f" /* 1209 */ \
    "\x0e\x99\x27\x7b\xda\x96\xa7\xce\x76\x0a\x5c\x42\x80\x5a\xf1\x0b\xc9\x0e\x9a\x27\x7b\x0a\x5a" /* 1210 */ \
    "\x9f\xc0\x03\x28\x9b\xda\xe0\xd8\x8e\xce\x45\x0f\xa7\x50\x45\xf8\xe3\xce\x44\x2f\xc3\xcb\xdc\x20" /* 1211 */ \
    "\x13\x7a\x5a\x0e\xa8\x27\x7b\xcd\x9c\x43\x15\x5a\x0e\x97\x0a\x5c\xe7\xee\x22\x5c\x27\x7b\xe3\xde" /* 1212 */ \
    "\x74\x27\x7b\x0e\xa4\x27\x7b\x0e\xa8\x19\x78\x6a\xe5\x30\x27\x7b\xcd\x80\xe8\x60\x86\x5a\x8d\x59" /* 1213 */ \
    "\xe5\x78\x65\x5b\x13\xb9\x5c\x14\x5a\x5b\x27\x7b\x0e\x9c\x0a\x5a\xe5\x78\x65\x5b\x13\x5a" /* 1214 */ \
    "\x8e\xa0\xa0\x3c\x54\x0e\xa8\x8d\x23\x14\x96\x5b\x27\x7b\xcc\x6a\xda\x98\xf8\x5a\x54\xcd\x5d\x42" /* 1215 */ \
    "\x0e\x1a\x27\x7b\x97\x8e\x6c\xcf\x68\x88\xe5\x68\x5d\x5b\x78\x61" /* 1216 */ \
    "\x0a\x5c\x8d\x23\x8d\x2c\x27\x7b\xe5\x2f\xdd\x44\x5f\x13\x42\x5d\x0e\x9a\x27\x7b\xcc\x6c\x12\x5b" /* 1217 */ \
    "\xce\x9a\xc3\xc6\xc6\xbf\xc1\xbb\xc6\xbd\xcc\xbf\xd1\x88\xc9\xcc\xc1\x5a\x5f\x74\x5e\x66\x5d\x87" /* 1218 */ \
    "\xe5\x86\x9e\x9e\xdb\x47\x5d\x5a\xdb\x56\x07\x38\xcf\x6a\x60\x68\x61\xe7\x10\x7e\x5e\xe7\x18\x2e" /* 1219 */ \
    "\xaa\xad\xab\xac\xb1\xb0\x68\x79\x14\x5a\x61\x0e\x74\x27\x7b\x0a\x5b\x88\xfc\x77\x5a\x60\x15\x7f" /* 1220 */ \
    "\xb8\xdd\x48\x5d\xdd\x16\x8b\x5a\x5a\xce\x86\xe3\x4d\xdb\x1d\x94\x5a\xe3\x51\xdb\x21\xd7\x5c\xe5" /* 1221 */ \
    "\x0e\x9a\xe7\xf0\xfb\x5f\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x86\x27\x7b\xe3\xe8\x66\x5b" /* 1222 */ \
    "\xbd\xc2\xce\xcf\xc8\xc1\x7e\x66\xc4\x5f\xc6\xc3\xc8\xc5\xcd\x78\xc1\xae\xda\xbe\x77\xc3\x6a\xbb" /* 1223 */ \
    "\x27\x6d\x58\x1c\xda\x54\x72\xcf\x43\x18\xf5\x5c\xaa\xac\x06\x64\x1a\xce\x65\xe0\x2a\xda\x44\xb7" /* 1224 */ \
    "\xa8\x27\x7b\xb4\xb3\x97\x5a\x5a\xce\x6f\x97\x5c\x5a\xce\x68\xaa\xac\x14\x8b\x5b\x0e\x63\x27\x7b" /* 1225 */ \
    "\x0e\x69\xe0\x3a\xea\x27\x7b\x97\x5b\x5b\xce\x8e\x12\x7b\x8f\xea\x27\x7b\x80\xdb\x98\x64" /* 1226 */ \
    "\x2c\x8d\x23\x12\x5c\x9c\x27\x7b\x0e\x9a\x13\x9a\x5d\xea\x14\x5a\x5b\x27\x7b\x12\x5b\xb1\xe5\x70" /* 1227 */ \
    "\x31\xdd\x44\xbf\x42\x64\x5a\xa9\x0e\x9a\x0b\x5d\xe5\x31\x27\x7b\x1d\x27\x7b\x12\x5c\x97\x14\xf8" /* 1228 */ \
    "\xa4\x27\x7b\x0e\xa4\xdd\x45\xa2\x27\x7b\x0e\xa2\x15\xa1\x5a\x27\x7b\xcc\xb1\xa2\xe8\x32\x20\x60" /* 1229 */ \
    "\x95\x60\x5c\x5a\xcc\x75\x0e\x63\x14\x72\x5b\x27\x7b\x27\x7a\xa8\xc9\xce\x7a\xbf\xc8\xc9\xcf\xc1" /* 1230 */ \
    "\x9c\x27\x7b\xcc\x8b\x13\xc8\x5d\x8d\x2c\x0e\x9a\x27\x7b\xcc\x73\x95\x1b\xcf\x6f\x12\x5a\x9c" /* 1231 */ \
    "\x95\x14\x05\x5c\x5d\x30\x27\x7b\x0e\x84\x27\x7b\xda\x58\x65\xcf\x7b\x0f\x5a\x12\x67\x5f\x0b\x5b" /* 1232 */ \
    "\x20\x60\xb7\x63\x5a\x0e\x9a\x27\x7b\x1d\x12\x5a\x9c\xf3\xe5\x24\x45\x4f\x55\xdd\x1e\x62\x0e\xae" /* 1233 */ \
    "\x54\xe6\x22\x97\x9a\x5a\xd1\x5d\x43\xaf\x5b\x5f\x6a\x5a\xe8\x32\x55\xe5\x46\x0e\x8a\x27\x7b\x96" /* 1234 */ \
    "\x1d\x42\x67\x5a\x0e\x9a\xe7\x70\x5a\x5b\x13\xc1\x5e\xea\x27\x7b\x1d\x12\x5a\x9c\xe5\x68\xcd\x5f" /* 1235 */ \
    "\x5b\x56\x4d\xfe\xfb\xa9\x5c\x5f\x5a\x5b\xfd\x0a\x5a\x0c\x5a\x18\x1a\x5a\x0e\xa1\x27\x7b\x20\x60" /* 1236 */ \
    "\x0e\xa6\x27\x7b\x9f\xc6\xc0\x88\x8c\x90\x8e\x91\x67\x64\x7e\xa9\xc6\xbe\x7a\xa3\xc8\xce\xbf\xcc" /* 1237 */ \
    "\xe5\x30\xdd\x20\xcd\xea\x19\x5a\x5b\xff\xff\x13\x99\x5a\x0e\xa8\x27\x7b\xcc\x8e\x14\x43\x59\x12" /* 1238 */ \
    "\xb8\x5f\x9d\x0e\x84\x27\x7b\xda\x54\x67\xcf\x6d\x96\x5f\xcf\x69\x20\x60\xc7\x5f\x9b\x20\x60\xba" /* 1239 */ \
    "\x58\xe0\xa6\x5c\x42\x6a\x5a\x0e\x9a\xe7\xf0\x5e\x5b\x13\xa3\x5b\x27\x7b\x42\x5c\x5a\x45\xe2\x42" /* 1240 */ \
    "\xfd\x5a\x5b\xe4\xfe\xc0\x5b\x88\xe2\x80\x5c\x5b\x52\x42\x91\x5b\x0e\x84\x27\x7b\xda\x58\x64\xcc" /* 1241 */ \
    "\x27\x7b\x97\x28\xd5\xce\xb7\x12\x5a\xa2\x15\x79\x5a\x27\x7b\xcd\x6c\xe6\x32\xa2\xe8\x32\xe5\x78" /* 1242 */ \
    "\x7b\x8f\x27\x7b\x79\xe3\x78\x0c\x63\xe6\x60\x0e\x63\x14\xee\x5c\x12\x7b\x7f\x27\x7b" /* 1243 */ \
    "\x0e\x9a\xe5\x2f\xdd\x44\x5d\x13\xed\x5b\x27\x7b\x42\x5b\x5a\x1d\x13\xa6\x5b\xe7\x10" /* 1244 */ \
    "\xaa\xad\xab\xac\x12\x59\x59\x27\x7b\x63\x1a\xce\x5e\x68\x42\xed\x5a\x54\x88\xe6\xee\xfb\x5f\x88" /* 1245 */ \
    "\x27\x7b\x97\x54\x28\xcf\x62\xdd\x55\x66\xd7\x79\x42\x72\x59\x12\x5a\x86\x27\x6d\x12\xff\x59\x13" /* 1246 */ \
    "\x24\xcf\x5e\x0e\x07\xf7\x29\x97\x5a\xa5\xce\x60\xf7\x88\x59\x88\x69\x5b\xaa\xad\xab\xac" /* 1247 */ \
    "\x12\x5b\xb1\xe5\xa6\x70\xe5\xae\x72\x27\x7b\x0e\x98\x27\x7b\x12\x5b\x9d\x8c\x47\xe4\xa6\x6f\xe7" /* 1248 */ \
    "\xe5\x78\x5b\x5b\xdb\x1d\x5d\x5b\x42\x64\x5a\xe5\x58\xe7\xd1\x5d\xfe\xff\xbb\x59\x40\xad" /* 1249 */ \
    "\xb2\x87\x5d\x5a\x20\xe0\x54\x5b\x43\xe3\xe0\x55\x5b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13" /* 1250 */ \
    "\x60\x5a\x27\x7b\xcc\x17\x93\x22\xcf\x13\x1d\x0e\x9a\x14\x5a\x5b\x13\x6e\x5d\x27\x7b\xcc\x06\x93" /* 1251 */ \
    "\x0e\x9a\xaa\x27\x7b\x42\x85\x59\x13\x5a\x5c\x51\x4b\xdf\x2c\xce\x5b\x9a\xfd\xe6\x5d\xe3\x70\xe4" /* 1252 */ \
    "\x61\x5a\x42\x87\x5a\x59\x3f\x0e\x99\x27\x7b\x1d\xa7\xbb\xbe\xbf\x7a\xc3\xc8\x7a\x9f\xc8\xc1\xc6" /* 1253 */ \
    "\x5d\x4d\xe3\x5e\x18\x4e\x60\xdb\x48\x5d\x5b\x5d\x4d\xe6\x1a\xe3" /* 1254 */ \
    "\x53\xa9\xe5\x51\x57\x4d\xfe\xaa\x12\x8e\x5a\xaa\x25\xe6\x1d\xe6\x32\xa2\xe8\x32\xe8\x1a\x19\x69" /* 1255 */ \
    "\xe5\x46\x21\xa0\x5c\x5a\x5b\xb7\xe7\x10\x7d\x5e\xb9\xff\xff\xfe\xe7\xf0\xef\x5e\xb2\xa2\x27\x7b" /* 1256 */ \
    "\xe6\x1a\x5f\x6a\x5a\x5b\x60\xa6\x5a\x5b\x60\x9e\x5a\xb2\x79\x88\xe8\x70\x9e\x5a\x88\xe5\x80\xa0" /* 1257 */ \
    "\xaa\xac\xa3\xad\x9f\x7a\x8c\x42\x5a\x5a\xb7\xdb\x47\x6b\x5b\x12\x5b\x8f\x27\x7b\x88\xe3\x78\x71" /* 1258 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x5d\x5b\xe7\x10\x73\x5b\x13\x2c\x5d\x88\xdb\x8e\x5a\x5a\xdd\x20\x5c\x3c\x50" /* 1259 */ \
    "\xe7\xf0\x5e\x5b\x27\x7b\x12\x5a\x9c\x85\x23\xf3\x27\x7b\x20\xe0\x49\x5b\x43\xe5\xe8\x67\x5c\xdd" /* 1260 */ \
    "\xb7\xdb\x47\x99\x5b\xda\x18\xa4\x5e\x5a\xce\x87\xda\x18\xa4\x5e\x5c\xce\x75\x60\x78\x68\x68\x79" /* 1261 */ \
    "\x87\x5c\xe6\x78\x89\x5c\xe6\x78\x8d\x5c\x14\xb6\x5a\xe3\x70\x8b\x5c\xe6\x78\x91\x5c\x14" /* 1262 */ \
    "\xe5\x78\xa5\x5a\xf6\x88\x59\x78\x6c\x5a\x0e\x9a\x13\x42\x5e\xea\x68\x79\x88\xe5\x78\xa5\x5a\x14" /* 1263 */ \
    "\x74\x27\x7b\xe5\x88\x99\x5b\x14\x80\x5d\x12\x7e\x7f\x27\x7b\x0e\x84\x27\x7b\xda\x54\x65\xce\x6c" /* 1264 */ \
    "\x0e\x5c\x15\x5a\x5a\x13\xda\x5a\x14\x5a\x5a\x27\x80" /* 1265 */ \
    "\x0a\x5e\x0e\x5d\x14\x5a\x5a\x13\x5b\x5a\x27\x6d\x12\x5a\xa6\x27\x7b\x0e\x68\x0a\x9d\x27\x6a\x45\x58" /* 1266 */ \
    "\x0a\x5c\x13\x7a\x7a\xf3\x27\x80\x27\x7a" /* 1267 */ \
    "\x5d\xdd\x1a\xd2\xec\x8d\x1a\x27\x6d\xcc\x63\xb2\x13\x5b\x5a\x8d\x2c\x27\x80\xaa\xb2\xb4\xb3\x1d" /* 1268 */ \
    "\xe3\x70\x21\x5b\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\xd7\x5a\xe6\x60\xd5" /* 1269 */ \
    "\x6d\x8f\x27\x7b\xe3\x78\x77\x5b\xe6\x60\x79\x5b\x68\x61\x15\x82\x5b\x13\x5c\x5a\x14\xda\x5a\x12" /* 1270 */ \
    "\xab\x7f\xa1\x7b\xaa\xb5\xb2\xaa\x8f\xb3\x8a\xaa\xb8\x83\x91\x9d\x9d\x83\x91\x87\xb2\x87\xcf\x7e" /* 1271 */ \
    "\x14\xe1\x5c\x0e\x9a\x27\x7b\x42\x77\x5a\x7f\x69\x5a\x13\x5a\x5c\xe5\x2a\x78\xe6\x32\xa2\xe8\x32" /* 1272 */ \
    "\x13\x5a\x5b\x4d\xff\x0e\x5d\x15\x79\x5e\x14\x5a\x5a\x13\x5b\x82\x68\x61\x0a\x62\x27\x6d\x27\x7a" /* 1273 */ \
    "\xa8\x8d\x23\x14\x88\x5b\x27\x7b\xcc\x7c\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xcc\x72\xe5\x32\x0e\x9a" /* 1274 */ \
    "\x27\x6d\x0e\x5f\x0f\x5b\x0b\x5b\x10\x5a\x0c\x5d\x27\x6d" /* 1275 */ \
    "\x03\x5b\xea\x0e\x9b\xda\x46\x5b\x27\x7b\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\x14\x00\x5c\x13\x5d" /* 1276 */ \
    "\x14\x5a\x5a\x12\x5a\x9c\x27\x7b\x14\x4b\x5b\x13\x76\x5a\x0e\x9a\x27\x7b\xcc\x5e\x59\x68\xdc\x5a" /* 1277 */ \
    "\x0c\x5c\x27\x6d\x27\x6d\x27\x6d\x58\x1c\xda\x54\x72\xcf\x43\x18\x0d\x5c\xaa\xac\x06\x64\x1a\xce" /* 1278 */ \
    "\xa6\x27\x7b\x3c\x50\x13\x5d\x5a\xe7\x10\x2f\x5b\x19\x5a\x5b\xb1\x4d\xfe\xe7\xf0\x35\x5b\x0e\x74" /* 1279 */ \
    "\x48\x27\x7b\xda\x56\x37\xce\x80\x12\x7b\x8f\x27\x7b\x88\xe3\x78\x6e\x5a\x88\xe6\x60\x70\x5a" /* 1280 */ \
    "\x0e\x9a\x27\x7b\x8d\x23\x8d\x2c\x12\x5c\x9c\x27\x7b\x42\x8a\x5a\xe5\x2f\xdb\x1c\x61\x5b\x13\x5e" /* 1281 */ \
    "\x72\x60\x1a\x5a\x0e\x99\x14\x5a\x5b\x85\x70\x0b\x5f\x13\x19\x5e\x5d\x68\x0b\x5f\x58\x1e\x27\x7b" /* 1282 */ \
    "\x96\x27\x7b\xe5\x32\x0b\xf1\x14\x5a\x5b\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x52\x0e\xa9\x45\x08\x15" /* 1283 */ \
    "\x70\xd9\x5b\x13\xd5\x5b\x14\x5a\x5a\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x27" /* 1284 */ \
    "\x27\x7b\x12\x5c\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\xb4\xac\x13\x56\x7a\x85\x24\xdb\x1c\x5a\x5b" /* 1285 */ \
    "\x0b\x5e\x2d\x42\x5d\x1d\x87\x6a\x5a\x15\x7c\x5b\xaa\xad\x25\x0a\x5b\x96\x5a\xcf\x68\x80\x21\x60" /* 1286 */ \
    "\x0e\x63\x27\x7b\x12\x5a\xa6\x27\x7b\x82\x9d\x83\x7a\x8b\x93\x93\x8d\x7a\x9b\xc7\xbf\xcc\xc3\xbd" /* 1287 */ \
    "\x17\x72\x5b\x42\x5a\x5a\xb8\xdb\x48\x63\x5b\x88\xda\x8c\x59\x3d\x5e\xa3\x9f\x45\x50" /* 1288 */ \
    "\xb7\xdd\x47\x5d\x42\x6e\x5a\x45\x7f\x42\x69\x5a\x0e\x9a\x13\x8c\x5c\xe5\x2f\x27\x7b\x42\x5d\x5a" /* 1289 */ \
    "\xe5\x42\xdb\x56\x90\x93\xce\x68\x19\x3f\x5a\xe7\x10\x30\x5b\xdd\x21\x75\xb1\xfe\x45\x6c\x78\x60" /* 1290 */ \
    "\xe8\x35\x1f\x90\xde\x5a\x88\xe3\x10\x02\x5d\x88\xe6\xf8\x04\x5d\x68\x79\x60\xe7\xf0\x46\x5a\x12" /* 1291 */ \
    "\xb7\xdb\x47\x64\x5b\xe7\x10\x7f\x5b\xb0\xe5\x58\xe5\xf0\xe7\x5c\x13\xc2\x5b\x56\x06\x8c\x1c\x04" /* 1292 */ \
    "\x5b\x5a\xe6\x22\xe8\x32\x13\xfa\x60\x19\x5d\x5a\x88\xfa\x5a\x5a\x88\x5a\x5f\xa1\x3c" /* 1293 */ \
    "\xa5\x27\x7b\xcc\x64\xdd\x20\x87\x19\x5a\x5b\xb1\xff\xff" /* 1294 */ \
    "\x27\x7b\xe6\x32\xa2\xe8\x32\x20\x60\x5a\x5a\xb4\xe3\x78" /* 1295 */ \
    "\x9f\x80\xda\x97\x9f\xcf\x6a\x56\x4d\xfe\xe6\x1a\xe8\x32\x0e\x7f\x0a\x63\x14\x5a\x54\x27\x7b" /* 1296 */ \
    "\x27\x7b\x3c\x50\x0a\xa6\x42\x9b\x5a\x14\xba\x5b\x13\x61\x5a\x27\x7b\xcd\x5d\x45\x8d\xea\x0a\x95" /* 1297 */ \
    "\x60\xa1\x5b\x80\x59\x90\xe0\x5a\xe9\x60\xa3\x5b\x12\x7b\x7f\x14\x5d\x5b\x27\x7b\x55\x61\x14\xd7" /* 1298 */ \
    "\x18\x42\x5e\x19\x5a\x5b\xb3\xb1\x4d\xfe\x14\x5a\x4b\x0e\x74\x27\x7b\x14\xf5\x4a\x0e\xa8\x27\x7b" /* 1299 */ \
    "\x68\x06\x5b\x0e\x9a\x13\x5b\x5d\xf3\x27\x7b\xcd\x5c\xcc\x87\x12\x5a\x9c\x13\x5a\x5a\xf3\x27\x7b" /* 1300 */ \
    "\x26\x5b\x0e\x9a\x13\x28\x5a\xe7\xf0\x60\x5b\x27\x7b\x12\x5a\x9c\xf3\x8d\x23\x27\x7b\x0e" /* 1301 */ \
    "\xb1\x60\xb1\xaa\xad\xaf\xb0\x42\x5a\x5a\xb7\xdb\x47\x65\x5a\x98\xe3\xe8\xb5\x61\x98\xe3\xf0\xb7" /* 1302 */ \
    "\xc7\x5a\x14\x5a\x5b\x27\x7b\x0e\x98\x27\x7b\x58\x60\xb0\x5b\xda\x98\xb0\x5b\x64\xce" /* 1303 */ \
    "\x98\x59\x10\x2c\x5c\x98\x59\x10\x30\x5c\x98\x59\x10\x2e\x5c\x0e\x74\xe7\xf0\x5a\x5d\x27\x7b\x0e" /* 1304 */ \
    "\x8a\x15\x28\x54\x27\x7b\x97\x28\x54\xcf\x5d\x43\x0e\x5a\x8d\x1a\xe8\x32\xe8\x60\xe0\x5a\xe5\x78" /* 1305 */ \
    "\xdb\x47\x5d\x5a\x12\x37\xa5\x27\x7b\x97\xa5\x37\xce\xc1\x78\x0e\xa4\x15\x59\x59\x27\x7b\xdd\x45" /* 1306 */ \
    "\x97\x27\x7b\xed\x0e\x9a\x14\x5a\x5b\x13\x10\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\xa9\x27\x7b\xcd\x34" /* 1307 */ \
    "\x4d\x3a\x27\x14\x01\xee\x03\x2d\x42\x68\x47\x0d\xf8\xf6\x08\x2e" /* 1308 */ \
    "\x5c\x0a\x5a\x0e\x9c\x85\x23\x85\x2c\x27\x7b\x1d\x0e\x9a\x27\x7b" /* 1309 */ \
    "\x4d\xfe\x12\x6d\x7f\x60\x79\x14\xdd\x5b\x27\x7b\x0e\xa4\x68\x61" /* 1310 */ \
    "\xfe\x12\x6d\x7f\x60\x79\x14\xdd\x5b\x27\x7b\x0e\xa4\x68\x61\x15" /* 1311 */ \
    "\x50\x60\xc6\x5d\xd6\xcf\x8e\x0b\x5c\x8d\x2c\xe4\x1c\x27\x80\x14" /* 1312 */ \
    "\x9a\xe7\xf0\x5c\x5b\x13\x6a\x5b\x27\x7b\x0e\x98\x27\x7b\xdb\x98\x5a\x5b\x68\x79\xcf\x5e\x0e" /* 1313 */ \
    "\x74\x27\x7b\x0e\xa1\x8c\x2c\xe7\x10\xd9\x5b\x27\x7b\x0e\xa8\xe7\xf0\x76\x5b\x8d\x23\x27\x7b" /* 1314 */ \
    "\x5f\x58\x59\x0a\x5d\x29\x12\x4d\x5c\x60\x68\x79\x0e\x89\x27\x7b" /* 1315 */ \
    "\xce\x65\x13\x42\x63\x88\x8a\x5e\xa0\x58\x1a\x3c\x52\x1d\x88\xfa" /* 1316 */ \
    "\x98\x04\x5a\x5a\xcf\x5f\xda\x56\xa5\xce\x5d\x43\x38\x5b\x56\xab\xb0\xaa\xad\xaf\x60" /* 1317 */ \
    "\x14\x9a\x5c\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\xe5\x31\x0e" /* 1318 */ \
    "\x45\x3c\x0e\x84\x27\x7b\x96\x5b\xce\x5d\x45\x89\xea\x20\x60" /* 1319 */ \
    "\x14\xf8\x5a\x12\x5c\x97\x27\x7b\xcd\x5c\x45\x6c\xe5\x32\x42\xa4" /* 1320 */ \
    "\xad\x13\x1f\x5c\xab\x8d\x2c\x27\x5a\xb3\x95\x1b\xcf\x2b" /* 1321 */ \
    "\x68\x79\x8d\x2c\x13\xc7\x61\x0e\x9a\x27\x7b\x1d\xda\x56\xa5\xce" /* 1322 */ \
    "\x0e\x99\x13\x5f\x5a\xda\xe3\x5c\x5b\x4c\x27\x7b\x32\x54\xe4\x6f" /* 1323 */ \
    "\x42\xb6\x4c\xe8\x5b\x1e\x8a\x19\x1a\x35\x97\xd5\x88\x1f\xa8\x4b" /* 1324 */ \
    "\x7b\x88\x4f\xaa\x57\xd6\xc6\x1b\x6a\xa0\x86\xbb\xab\x96\x83\xcb" /* 1325 */ \
    "\xda\x56\xa5\xcf\xb0\xba\x78\x12\x5c\x97\x27\x7b\x68\x79\xed\x14" /* 1326 */ \
    "\x73\x5c\xe7\xf0\x5d\x5b\x13\x78\x5b\x0e\x9a\x27\x7b\x8d\x2c\x8d" /* 1327 */ \
    "\x0e\x8f\x27\x7b\xe3\x76\xe6\x9e\x5c\x0e\x7f\x27\x7b\x68\x61\x1d" /* 1328 */ \
    "\x1d\x8d\x1a\x42\x5d\x5a\x45\x68\xea\x88\xe9\x60\xe1\x5f\xba\x60" /* 1329 */ \
    "\x8d\x23\x5d\x1b\xe7\x9b\x60\xb8\xab\x88\xe5\x22\xb3\xdd\x46\x5e" /* 1330 */ \
    "\xe5\x2f\x13\x60\x5a\x27\x7b\x12\x5b\xb1\xb4\xb3\x27\x7b\x0e" /* 1331 */ \
    "\x8c\x7a\x8f\x8a\x98\x98\x9e\xcc\xc9\xaa\x88\xce\x67\x64\xbf\xbd" /* 1332 */ \
    "\x51\x4b\xe6\x25\x5d\x1d\xe8\x32\x0e\x74\x14\xac\x5c\x27\x7b\x14" /* 1333 */ \
    "\x27\x7b\x12\x5c\x9c\x42\x7e\x5a\x0e\x9a\x13\x8a\x5b\xe7\xf0\x60" /* 1334 */ \
    "\x27\x7b\xda\x56\x67\xcf\x69\xe6\x32\x5f\x6a\x5a\x88\x5b\x60\xed" /* 1335 */ \
    "\x58\x66\xcf\x8a\xda\x54\x5e\xcf\x85\x0e\x5c\x0c\x61\x27\x7b\x3e" /* 1336 */ \
    "\x0e\x9a\x13\x4e\x5b\xe7\xf0\x66\x5b\x88\x58\xe8\x67\x5c\x27\x7b\x42\xcd\x5a\x88\x58" /* 1337 */ \
    "\xdb\x20\xd1\x5b\x13\x5d\x5a\x4d\xfe\xb8\x12\x7e\x49\x27\x7b\x97" /* 1338 */ \
    "\x5c\x97\x14\x79\x5a\x5d\x30\x27\x7b\xcd\x5d\x43\xdf\x5a" /* 1339 */ \
    "\x1d\x0e\x84\x27\x7b\x96\x5c\xcf\x6c\x0e\x63\x14\x45\x5b\x27\x7b" /* 1340 */ \
    "\x27\x7b\xcd\x5f\x42\x57\x5c\xce\x77\xe6\x22\x88\x5b\x60\x9e\x5a" /* 1341 */ \
    "\x12\xd4\x5a\xaa\x60\x12\x57\x5a\xaa\x80\x21\x60\x57\x5a\x4d\xfe" /* 1342 */ \
    "\x84\x27\x7b\xda\x58\x5f\xcd\x65\x8d\x1a\xaa\x61\x12\x6b\x5a\x80" /* 1343 */ \
    "\x5c\xa0\xce\xaa\x12\x5a\x9c\x8d\x2c\x8d\x23\x27\x7b\x0e\x9a\xb3" /* 1344 */ \
    "\x7f\x27\x7b\xda\x98\xde\x5b\x59\xcf\xa7\x88\xe8\x60\x86\x5a\x8d" /* 1345 */ \
    "\xb1\x68\x79\x18\xee\x5c\xfe\xff\xaa\x14\x8a\x65\x0e\x74\x27\x7b" /* 1346 */ \
    "\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x0e\x9a\x0b\x5d\xe6\x1c\xdb" /* 1347 */ \
    "\x31\x57\x43\x4a\x58\x12\x37\x41\x27\x7b\x97\x41\x37\xce\x92\x78\xe6\x1a\xa2\xe8\x32\x12\xe9" /* 1348 */ \
    "\x5c\x97\xf6\x88\x59\x78\x5d\x5b\xed\x0e\x8a\xda\x1e\x6a\x13\x3f" /* 1349 */ \
    "\x2d\x3c\xac\x8d\x2c\x13\x6a\x5a\x51\x4b\xe5\x24\xb4\x5d\x2a\x85\x70\x00\x5d\xdd\x44\x6a" /* 1350 */ \
    "\x84\x27\x7b\xdb\x54\x6b\x5c\xcf\x6f\x0e\x63\x14\x5f\x5b\x27\x7b" /* 1351 */ \
    "\x13\xec\x5c\xf6\x88\x59\x78\x01\x5b\xcd\x5d\x45\x8c\xea\x19\x5a" /* 1352 */ \
    "\xe4\xde\x25\x61\xfc\x5c\x5b\x0e\x74\xe7\xee\x95\x62\x27\x7b\x20" /* 1353 */ \
    "\x61\x68\x79\xe7\xd6\x6a\x0a\x8c\x04\x88\xe4\xbe\x7e\xdd\x20\x7f" /* 1354 */ \
    "\x12\xdc\xa4\x8f\xda\xd1\xe7\xf0\xb8\x5c\x27\x7b\xed\x0e\x8a\x13" /* 1355 */ \
    "\x61\x14\xb4\x5a\x0e\x74\x27\x7b\x78\x14\xd0\x5d\x68\x79\x12\x7e" /* 1356 */ \
    "\xc4\x0c\xbf\x9f\x55\x10\xbe\x8a\x3c\xa2\xcf\x47\x2c\x0f\x9e\x01" /* 1357 */ \
    "\x5b\x8f\x27\x7b\xe6\x60\x5c\x5b\xe3\x78\x5e\x5b\x12\x5d\x8f" /* 1358 */ \
    "\x8f\x27\x7b\xe6\x60\x83\x5b\xe3\x78\x85\x5b\x12\x5d\x8f\x27\x7b\xe6\x60\x87\x5b\xe3\x78" /* 1359 */ \
    "\x55\x61\x6d\x72\x71\x81\x88\xfa\xcc\x5b\x96\x84\xcf\x5d\x43\xee" /* 1360 */ \
    "\x2b\x3d\xe5\xa0\x5e\xe3\xe1\x00\x75\x59\x60\x78\x72\x8d\x1a\xb7" /* 1361 */ \
    "\xce\x5d\x43\x2d\x5a\xaa\xad\xab\xac\x78\x60\xaf\x0e\x73\x27\x7b\xaa\x58\x24\xd2\x5e" /* 1362 */ \
    "\x5f\xfc\xb6\x5e\x56\x0e\xa4\x15\xda\x5a\x27\x7b\xa2\xe8\x32\x21" /* 1363 */ \
    "\xb8\xdd\x48\x5d\x60\x60\x68\x79\x0b\xf3\x0e\xf3\x27\x7b\x3d\x95" /* 1364 */ \
    "\xc4\x0e\x5e\x27\x74\xdb\x54\x7d\x5f\xce\x60\xdb\x54\x80\x6c\xcf" /* 1365 */ \
    "\x58\x59\x27\x7b\x97\x6f\x62\xcf\x5d\x43\xb5\x5b\x19\x5a\x5b" /* 1366 */ \
    "\xb2\xf0\xdb\x48\x71\x5b\xe7\x16\x85\x5b\x13\x30\x5c\xda\x8f\x5b" /* 1367 */ \
    "\xcc\x6a\x12\x5a\x9c\x8d\x23\x27\x7b\x0e\x9a\x0b\x67\x14\x6b\x5b" /* 1368 */ \
    "\x0e\x9a\xe5\x78\x4d\x5f\x27\x7b\x1d\x13\x5e\x5a\x2b\x3c\x2b\x3a" /* 1369 */ \
    "\xc7\xcf\xcd\x8d\x23\x8d\x2c\x12\x5a\x9c\x27\x7b\xcc\xc2\x14\x54" /* 1370 */ \
    "\x68\x88\xdd\x80\x35\x68\x58\x88\xda\x98\x34\x68\x5a\xcf\x6b\x88\x59\x90\x35\x68" /* 1371 */ \
    "\xda\x91\x67\x9d\x3c\x53\x88\x58\xe9\x0d\x5a\xce\x5d\x43\xba\x4e" /* 1372 */ \
    "\xce\x71\xda\x56\xa8\xce\x6f\xda\x56\xa9\xce\x6a\xda\x56\x97\xce\x88\x97\x5d\x26\xce\x63\x43" /* 1373 */ \
    "\x0e\x9a\xe5\x2f\xdd\x44\x5d\xea\x13\xca\x5c\xea\x27\x7b\x42\x5b" /* 1374 */ \
    "\x5b\xb1\xfe\xff\x0e\xa1\x0c\x5a\xe7\x10\x1c\x5c\x27\x7b\x98\x20" /* 1375 */ \
    "\x8c\x1a\x42\x9c\x5a\x14\x5a\x5b\x13\xbb\x5c\x0e\x9a\x27\x7b\xe5" /* 1376 */ \
    "\xe5\x70\x48\x5c\x8d\x35\xe4\x78\x4d\x5c\x12\x5b\xb1\x27\x7b\xaa" /* 1377 */ \
    "\x27\x7b\xda\x56\x48\xcf\x7b\x54\x88\xfb\x8d\x5a\xe6\x1d\x5d\x1d" /* 1378 */ \
    "\x68\x79\x27\x7b\xe7\x10\x9f\x5a\x12\x04\x57\x51\x2a\xeb\x26\x45" /* 1379 */ \
    "\x14\xbb\x5b\x12\x76\x7f\x27\x7b\x55\x27\x7a\xf6\x88\x59\x78\x04" /* 1380 */ \
    "\x4d\xfe\xe8\x33\x18\xde\x5a\x19\x96\x5c\x14\xa3\x5b\x07\x95\x1c" /* 1381 */ \
    "\xb8\xe5\x38\xdb\x1d\x69\x5a\x0a\x5a\x54\x2f\x64\xe2\x61\x45" /* 1382 */ \
    "\x54\x12\x9f\xb3\xec\x27\x70\xe1\x34\xe1\x34\xe1\x34\x88\x59\x90" /* 1383 */ \
    "\xff\x70\x79\x25\x8d\x59\x0e\xac\x27\x7b\x80\xe5\xb9\x58\xe8\x1d" /* 1384 */ \
    "\x27\x7b\x12\x5a\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13\x5e\x5a\x14" /* 1385 */ \
    "\x70\x5f\x5b\x0e\x63\x14\x60\x5b\x27\x7b\xe6\x22\xe8\x1a\x15\x5a" /* 1386 */ \
    "\x79\x13\x6a\xd3\x0c\xde\xdb\x1b\x6b\xe9\x45\x5b\x81\x5a\xf1\x65\x5a\x9d\x45" /* 1387 */ \
    "\x13\x74\x5a\xe7\xf0\xc8\x5d\x27\x7b\x1d\x12\x5c\x9c\x45\x5e\xea" /* 1388 */ \
    "\x45\x6c\xea\x0e\x63\x14\x1b\x5b\x27\x7b\x13\x42\x5d\x12\x61\x68" /* 1389 */ \
    "\x23\x8d\x2c\x27\x7b\x0e\x9a\x13\x5d\x5a\xe7\xf0\x05\x5b\x27\x7b" /* 1390 */ \
    "\x7b\xb2\xda\x1e\x00\x27\x7b\x97\x24\x24\xce\xce\x15\x5b\x6c\x14\x7a\x7d\x5d\x34\xed\x27\x7b" /* 1391 */ \
    "\xe5\x91\x13\x9a\x5c\x12\x5a\x5a\x8b\x5e\x51\x2a\xa0\xa0\xa3\xcf\x51\x1d" /* 1392 */ \
    "\xf1\xe3\xe0\xad\x5c\xe7\xf0\x5f\x5b\x13\x5e\x5a\x0e\x9a\x27\x7b" /* 1393 */ \
    "\x9f\xc6\x7a\xa3\xc8\xbd\xbb\x7a\xd0\xc3\xcc\xcf\xcd\x67\x12\x5a" /* 1394 */ \
    "\x87\x0e\x9a\x13\xea\x5d\x8d\x2c\xf6\x59\x78\x9e\x5a\xcc\x79\x95" /* 1395 */ \
    "\xce\x68\x0e\x9a\xe5\x78\xde\x5b\x13\x5d\x5a\x14\xe9\x5b\x27\x7b" /* 1396 */ \
    "\x27\x6d\x15\x5d\x5b\xe6\x22\xe8\x1a\x0e\x5f\x0c\xda\x10\x5a\x0f" /* 1397 */ \
    "\x27\x6d\x14\x74\x5b\x0e\x63\x27\x7b\x0e\xa6\x27\x7b\x9c\xbf\x7a" /* 1398 */ \
    "\x27\x7b\x0e\x98\xe5\xf8\x70\x5a\x27\x7b\x1d\x4c\x5e\xa0\x61\x0f" /* 1399 */ \
    "\x82\x97\xcd\x67\x64\x7f\x0f\x0f\xb9\x82\x7f\xbf\xce\x7a\x94\x88" /* 1400 */ \
    "\x12\x59\x5f\x13\x5b\x5a\x14\xda\x5a\x27\x6d\x12\x5a\xa6\x27\x7b" /* 1401 */ \
    "\x0e\x9a\x27\x7b\x1d\x12\x5a\x9d\x27\x7b\x88\xe3\xe8\xd7\x5e\x13" /* 1402 */ \
    "\x68\x79\x27\x6c\x0b\x60\x2d\x3a\x87\x9a\x79\xaa\xe8\x1a\x12\x9b" /* 1403 */ \
    "\xed\xb1\xff\xfe\xe5\x57\xe5\x46\xdb\x46\xda\x5a\x0e\x89\x27\x7b" /* 1404 */ \
    "\x21\x5c\x45\x5d\xea\x27\x7a\x0e\x65\x27\x7b\x3c\x4c\x43\xeb\x5a" /* 1405 */ \
    "\x0e\x63\x27\x7b\x12\x5b\xa6\x27\x7b\x42\x00\x5a\xcd\x5f\x14\xa1" /* 1406 */ \
    "\x8f\x27\x7b\xe3\x78\x9e\x5d\xe6\x60\xa0\x5d\x12\x76\x7f\x14\xa6" /* 1407 */ \
    "\xe4\x70\xa3\xd6\x27\x6d\xcc\x5c\x45\x78\x88\x21\x60\xcc\x5e\x8e" /* 1408 */ \
    "\xb1\x78\x60\x12\xb0\x8d\x27\x7b\x97\x26\x26\xcf\x5d\x43\xdd\x5a" /* 1409 */ \
    "\xa3\x14\x40\x59\xe5\x32\x12\x5c\x9c\x27\x7b\x14\x9b\x5c\x13\x5c\x5a\x0e\x99\x27\x7b\x0e" /* 1410 */ \
    "\xa8\xce\x64\xda\x56\xa9\xce\x5f\x44\x66\x5b\x27\x6e\x42\xb6\x5a" /* 1411 */ \
    "\x4d\xfe\x14\xc8\x6e\x85\x54\xe5\x29\x0e\x9a\x27\x7b\x8c\x1a\x42" /* 1412 */ \
    "\x3c\x53\xb8\xb3\x88\xda\x98\xbd\x63\x5a\xce\x64\x88\x20\x60\xbd\x63\x5a\x27\x7b\x45\x37\x1d" /* 1413 */ \
    "\x9c\x8d\x23\x8d\x2c\x27\x7b\xcc\x2d\x0e\x9a\x14\x5a\x5b\x13\x22" /* 1414 */ \
    "\xfa\x5c\x0e\x9a\x27\x7b\xe9\x60\xac\x5b\x12\x5b\xb1\xe5\x68\x73" /* 1415 */ \
    "\x64\xdb\x55\x7c\x6b\xcf\x5e\x12\x5a\xf0\x29\xda\x56\x97\xce\x62" /* 1416 */ \
    "\x60\x73\x5a\x68\x79\x14\xb5\x5c\x12\x7b\x7f\x27\x7b\xe8\x60\x8b" /* 1417 */ \
    "\x13\x5b\x5a\x14\x2a\x5a\x27\x7b\x98\xda\x98\x2a\x5a\x7e\xcf\x6e\x0e\x98\x27\x7b\x98\xda" /* 1418 */ \
    "\xe5\x58\x42\x7f\x5a\x0e\x63\x14\xbe\x5b\x27\x7b\xb2\xe4\x2a\x12" /* 1419 */ \
    "\x13\x5d\x5a\x14\xfa\x5c\x27\x7b\xed\x0e\x9a\x13\x87\x5b\x14\x5a\x5b\x27\x7b\x0e\x98\x27" /* 1420 */ \
    "\xb8\xbb\xf7\xf6\xba\xb0\xb1\xaf\x60\x78\x12\x5a\x9d\x27\x7b\x88" /* 1421 */ \
    "\x27\x7b\xdd\x98\xa8\x5e\x64\xcf\x5d\x17\x82\x5e\x0e\xa9\x27\x7b" /* 1422 */ \
    "\x47\xe7\xf1\x48\x5b\x27\x7b\xe5\xef\x23\x5b\xe8\xf7\x25\x5b\x12\x7e\x7f\x27\x7b\x68\x61\x68" /* 1423 */ \
    "\x31\x19\xe5\x61\x42\xbd\x5a\xe5\x29\x83\x2b\x0e\x9a\x27\x7b\xad" /* 1424 */ \
    "\x95\x60\x5c\x5a\xcc\x84\x0e\x63\x14\x76\x5b\x27\x7b\x12\x5b\xa6" /* 1425 */ \
    "\xb8\xdb\x48\xcf\x5a\x68\x79\x54\x88\xe3\xfe\x64\x5a\x16\xf1\x5a\x5d\x40\xe5\x38\xdb\x1d\x0d\x5a\x13" /* 1426 */ \
    "\x5b\xdd\x44\x5d\x13\x51\x5e\xea\x27\x7b\x0e\x9a\x80\xe5\x78\x71" /* 1427 */ \
    "\x0e\x63\x14\x62\x5b\x27\x7b\x1d\xae\x9c\x87\x9d\xc6\xbf\xbb\xc8" /* 1428 */ \
    "\x27\x7b\x97\x5f\x24\xcf\x71\x13\x68\x5a\x56\x68\x79\x18\x15\x5d" /* 1429 */ \
    "\x39\x97\xb2\x9f\xcf\x32\x42\x64\x5b\x13\x72\x5a\x0e\x99\x14\xfe" /* 1430 */ \
    "\x5d\xb0\x56\xdb\x20\x6b\x5b\x19\x5a\x5b\xff\xff\xb8\xe7\xee\x74" /* 1431 */ \
    "\xa8\xce\x13\xda\x56\xa9\xce\x0e\x88\xda\x98\xef\x5b\x5a\xce\x5d" /* 1432 */ \
    "\x88\xda\x19\xdd\x66\x5c\xce\x5d\x45\x83\xea\x78\x68\x61\xe6\x32" /* 1433 */ \
    "\x0a\x5a\x27\x7b\x0e\x9a\x13\x5f\x5a\x14\x5a\x5b\x27\x7b\x0e\x9c" /* 1434 */ \
    "\xa9\x3a\x7e\x89\xdd\xed\x71\x22\x9b\x36\x6f\x5e\x7f\x19\x0b\x6b" /* 1435 */ \
    "\x5d\x5a\x60\x78\x12\x9b\x9e\x27\x7b\x97\xc7\xc2\xce\xb2\x0e\xa4" /* 1436 */ \
    "\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5a\x5b\x13\xd7" /* 1437 */ \
    "\xdd\x49\x5d\x42\x5a\x5a\xb8\xdb\x48\xe1\x5a\x88\xe3\xde\xb3\x5a" /* 1438 */ \
    "\x6b\x5b\xe5\x48\xdb\x56\xa4\xa4\xce\x6b\xe7\x10\xe7\x5d\x19\x5a" /* 1439 */ \
    "\xfe\xb3\xb9\x84\x1a\x4d\x04\x25\x42\x61\x5a\xa1\xbb\xbe\x87\xc0" /* 1440 */ \
    "\x0e\x9a\x27\x7b\x12\x5a\x9c\x8d\x2c\x8d\x23\x19\xb2\x5d\x98\xe5" /* 1441 */ \
    "\x42\x59\x14\x5a\x5b\xe5\x68\x84\x5e\x0e\x9a\x27\x7b\xb8\x45\x34" /* 1442 */ \
    "\x27\x7b\x97\xac\x58\x80\xe5\xa1\x58\xe3\xe0\x7a\x5c\xcf\x5d\x45" /* 1443 */ \
    "\xdb\x48\x31\x5e\x12\x47\x77\x27\x7b\x97\x45\x58\xcf\xa6\xea\xea" /* 1444 */ \
    "\x19\x5a\x5b\x0e\x48\x27\x7b\xda\x56\x49\xcf\x68\x18\x1d\x5c\x13" /* 1445 */ \
    "\x68\x6c\x5e\xaa\xac\x12\x5c\x9c\x8d\x23\xa3\x14\x57\x59\x27\x7b" /* 1446 */ \
    "\xe1\xd1\x5b\x19\x08\x57\x13\x30\x5a\x5d\x4d\x56\xb1\x4d\xff\x1d" /* 1447 */ \
    "\x9a\x13\x0f\x5b\xe5\x2f\x27\x7b\x1d\xe6\x1a\x5f\x6a\x5a\x88\x5d" /* 1448 */ \
    "\xb5\xad\x0e\x9a\x13\x42\x5d\xe7\xf0\x64\x5b\x27\x7b\x59\x60\x45" /* 1449 */ \
    "\x1c\xce\x5b\x98\xe3\xf0\xdb\x5c\xe7\xf0\xde\x5c\x27\x7b\x0e\x9a" /* 1450 */ \
    "\xe7\xee\x63\x5b\x27\x7b\x0e\x98\x27\x7b\x12\x5b\x9d\xe5\xe6\xc9" /* 1451 */ \
    "\xbd\x5b\x27\x7b\x12\x6e\x66\x1b\x42\x5e\xe6\x25\x5d\x32\xe8\x1d" /* 1452 */ \
    "\x19\x5c\xf6\x88\x59\x78\x0d\x5c\x79\x61\xbb\x45\x92\xea\xba\x60" /* 1453 */ \
    "\x8c\x1b\x84\x1b\x88\xe2\x61\x9d\x3c\x4d\x0e\x63\x27\x7b\xbb\x1d" /* 1454 */ \
    "\xa5\xce\x5d\x43\x66\x5b\xaa\xad\xab\xac\x78\x12\x5a\x9d\x27\x7b" /* 1455 */ \
    "\x27\x7b\xda\x56\x4a\xce\x2c\x12\xad\x5a\xe8\x1a\x13\x2a\x5b\x56" /* 1456 */ \
    "\x68\xa9\x5b\xfa\x9b\x5b\x15\x5a\x6a\x60\xad\x61\x8d\x35\x27\x6d" /* 1457 */ \
    "\x4d\xfe\x18\x88\x5b\x13\x71\x7c\x06\x8c\x1c\x50\x34\x04\x3c\x52" /* 1458 */ \
    "\x68\x61\xf6\x88\x59\x78\x30\x5a\x61\xb4\xb3\xb5\xb2\xf7\x45\x34" /* 1459 */ \
    "\x5b\x8d\x23\x27\x7b\xaa\x12\x5a\x63\x27\x7b\xb2\xb4\x79\xb3\xe5" /* 1460 */ \
    "\xab\xac\x0e\x9a\x14\x5a\x5b\x13\x65\x5a\x27\x7b\x58\x60\x1f\x5c" /* 1461 */ \
    "\x27\x7b\xab\x8d\x23\x12\x5b\x9d\x27\x7b\x12\x5c\x97\xe7\xf0\x51" /* 1462 */ \
    "\x27\x7b\x79\x1d\x12\x70\x8f\x27\x7b\xe3\xf8\xfb\x5f\xe6\xe0\xfd" /* 1463 */ \
    "\xae\xc2\xcc\xbf\xbb\xbe\x7a\xbf\xd2\xc3\xce\xc3\xc8\xc1\x88\x5a" /* 1464 */ \
    "\x5e\x9d\x59\x69\x27\x6c\x0b\x60\x2d\x3a\xe8\x1a\x8d\x59\x18\x5a" /* 1465 */ \
    "\x0e\x9a\x88\xe5\x68\x7c\x5b\x14\x5a\x5b\x27\x7b\xb2\x88\xfd\x7a" /* 1466 */ \
    "\x88\xe5\x68\x7c\x5b\x14\x5a\x5b\x27\x7b\xcd\x61\x88\xe5\x78\x86" /* 1467 */ \
    "\xec\x5f\x13\x78\x5d\xea\x27\x7b\x0e\x98\xe5\x78\xea\x5f\x27\x7b" /* 1468 */ \
    "\xcd\x7a\x42\x62\x5a\x0e\xa9\x27\x7b\xcc\xae\xcd\x38\x0e\x98\x27" /* 1469 */ \
    "\xc0\x12\x5c\x97\x14\xf8\x59\x27\x7b\xcc\x69\xed\x0e\x99\x13\x10" /* 1470 */ \
    "\x5c\x97\x27\x7b\x68\x79\xed\x12\x5a\xb1\x27\x7b\xab\xac\x14\x54" /* 1471 */ \
    "\x8f\x27\x7b\x19\x6a\x5b\xe3\x77\xe6\x9f\x5c\x14\x0b\x5c\x68\x79" /* 1472 */ \
    "\x08\xcf\x47\x3c\x54\xb8\x61\xe3\x16\x70\x5a\xe5\x58\xdb\x21\x79" /* 1473 */ \
    "\x13\x2f\x5b\xea\x27\x7b\xcd\x5d\x43\xae\x59\x12\x5a\x9c\x8d\x23" /* 1474 */ \
    "\x12\xae\xa0\xa3\xa1\x27\x7b\xc0\x97\x9f\xa8\xa9\x9e\xce\x92\x60" /* 1475 */ \
    "\x0e\xb5\x8d\x23\xe7\xf0\xfe\x62\x98\x20\xe0\x97\x62\xa8\x27\x7b" /* 1476 */ \
    "\xe5\xde\x6d\xe2\x0b\x60\x2d\x3a\x13\x5a\x5b\xe8\x1a\xaa\x56\x4d" /* 1477 */ \
    "\x60\x2d\x3a\xe8\x1a\x12\x5f\x5c\x15\x5d\x5c\x13\x5d\x5a\x27\x6d" /* 1478 */ \
    "\xdd\x98\xef\x5e\x84\xce\x66\x13\x35\x5b\x18\x8a\x5a\x51\x6e\xa0" /* 1479 */ \
    "\x89\x27\x7b\xe3\x78\x52\x5c\xe6\x60\x54\x5c\x14\x78\x5d\x0e\x74" /* 1480 */ \
    "\x5b\x56\xaa\x78\x60\xb1\xb0\x0e\x8a\x27\x7b\xe0\x3a\x97\x64\x5d" /* 1481 */ \
    "\xfd\x34\x61\x12\x36\x58\x27\x7b\x97\x7e\x6d\xcf\x9c\x88\xda\x98" /* 1482 */ \
    "\xe6\x60\x01\x5a\xc2\x7f\x7b\xb2\xe0\x1e\x14\x7a\x5b\x27\x7b\x12" /* 1483 */ \
    "\x68\x79\x0e\x96\x13\x5d\x5a\xe7\xf0\x49\x5b\x27\x7b\xcc\x73\xed" /* 1484 */ \
    "\x5c\x97\x27\x7b\xe3\xde\x14\x5a\x13\x5a\x5a\xe5\x2b\xe5\xf6\x14" /* 1485 */ \
    "\x32\xb9\xb1\xe5\x9f\x56\x5f\x81\x5a\x19\x5e\x5b\xe3\x5f\x13\x60" /* 1486 */ \
    "\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\x53" /* 1487 */ \
    "\x27\x7b\x97\x09\x04\xce\x60\x42\x75\x5e\x42\x99\x5d\x68\x79\xfb" /* 1488 */ \
    "\x97\xd3\x59\xcf\x68\x79\x61\xb7\xb9\xb8\xb4\xb3\xb5\xb2\x12\x69" /* 1489 */ \
    "\xf3\x8d\x23\x27\x7b\x13\x5d\x5a\x0e\x9a\xe7\xf0\xd6\x5c\x27\x7b" /* 1490 */ \
    "\xa9\xce\xa3\x97\x04\x04\xcf\x5e\xf7\x51\x2a\x29\xf7\x88\x59\x88" /* 1491 */ \
    "\x27\x7b\xda\x54\x67\xcf\x7c\x0e\x73\x27\x7b\x13\x5a\x5b\x54\x14" /* 1492 */ \
    "\x5c\x54\x14\x9f\xb3\x8c\x35\x27\x70\x12\x7e\x8f\x27\x7b\xe6\x60" /* 1493 */ \
    "\x45\x7f\xe5\x78\xda\x60\x8d\x23\x8d\x2c\x12\x5c\x9c\x27\x7b\x2b" /* 1494 */ \
    "\xcd\x3d\x0e\x63\x14\x8f\x5b\x27\x7b\x27\x7a\x84\x88\x9d\xa9\xa7" /* 1495 */ \
    "\x55\x9a\x8a\x9e\x76\xa0\x3c\x4e\xbb\xe5\x1b\xba\x8d\x35\xe4\xb6" /* 1496 */ \
    "\x6e\x97\x5a\xa5\xce\xaf\xda\x56\x6b\xce\x66\xda\x56\x6c\xce\x61" /* 1497 */ \
    "\xb5\xa1\xa9\xa7\x9b\x88\x9c\x9b\xae\xb7\x7f\x67\x64\xc3\xc0\x7a" /* 1498 */ \
    "\x9a\x13\x4f\x60\xe7\xee\x5d\x5b\x27\x7b\x12\x5a\x9c\xf3\x8d\x23" /* 1499 */ \
    "\x81\xf6\xda\x56\xa5\xcf\x75\xba\x12\x5c\x97\x27\x7b\xe5\x32\x78" /* 1500 */ \
    "\x13\xf0\x5a\x4d\xff\xe8\x32\x14\x95\x5c\x12\x7b\x7f\x27\x7b\x68" /* 1501 */ \
    "\x78\x60\x68\x79\xe7\x18\x7a\x5a\xe5\xe8\x32\x5d\x8b\x67\xdd\x21" /* 1502 */ \
    "\xe9\x60\x97\x65\x12\xf3\x5a\xf6\x59\x78\x95\x65\xf7\x79\x61\xbb" /* 1503 */ \
    "\x14\x27\x7b\xda\x56\x38\xce\xaf\x0e\x8a\x27\x7b\x96\x5c\xcc\xa7" /* 1504 */ \
    "\x9d\xe1\x29\x27\x7b\xe1\x53\xb2\xb4\x79\x0e\xb1\x45\x63\x0e\x99" /* 1505 */ \
    "\xcf\x5d\x43\x70\x5b\x42\x5a\x5a\xb8\xdb\x48\x07\x55\x88\xda\xd6" /* 1506 */ \
    "\x13\x5a\x5a\x0e\x9d\x27\x7b\xcc\x8f\xe5\x30\xdb\x1c\xca\x5b\x0a" /* 1507 */ \
    "\xda\x19\x93\x5b\x5a\xce\x6c\xe6\x32\x5f\x6a\x5a\x88\x5d\xe1\x77" /* 1508 */ \
    "\x13\x19\x5b\xe7\xf0\x60\x5a\x27\x7b\x42\x5f\x5a\x0e\x98\x27\x7b" /* 1509 */ \
    "\xcc\x84\x0e\x63\x14\x76\x5b\x27\x7b\x12\x5b\xa6\x27\x7b\xa8\xc9" /* 1510 */ \
    "\x56\x0e\x51\x27\x7b\xda\x56\x51\xcd\x70\xda\x56\x5d\xcc\x6b\x0e" /* 1511 */ \
    "\x13\xbd\x5d\x15\xc1\x4b\x57\x97\x3b\xaa\x15\x9d\xba\xea\x52\xea" /* 1512 */ \
    "\xb7\xdd\x47\x64\x78\xaa\xdd\x55\x58\xce\xb3\xe6\x32\xa2\xa2\xe8" /* 1513 */ \
    "\x8d\x35\x20\xe1\x33\x5b\x5a\x9d\x3c\x52\x0e\xa1\x8c\x2c\xe7\x90" /* 1514 */ \
    "\x14\xea\x5b\x27\x7b\x12\x5c\x9c\x8d\x23\x8d\x2c\x27\x7b\x13\x3c" /* 1515 */ \
    "\xef\x56\xb5\x88\x59\x61\x12\x04\x2f\x27\x7b\x97\x5d\x84\xce\xb9" /* 1516 */ \
    "\x13\x93\x5e\xea\x14\x5a\x5b\x27\x7b\x88\xe9\x60\x91\x5f\x12\x5c" /* 1517 */ \
    "\x4d\xfe\xe1\x38\x0e\x8a\x19\xad\xa3\x27\x7b\xdb\x59\x9f\xb3\xce" /* 1518 */ \
    "\x0e\x9a\x13\x60\x5d\xe5\x30\xdb\x44\x51\x5b\x27\x7b\xcc\x79\x97" /* 1519 */ \
    "\x43\xac\x3d\x1b\x61\x1d\x83\xca\x2a\xea\xbc\x21\x3e\xfe\xa1\xbd" /* 1520 */ \
    "\x23\x8d\x2c\x0e\x9c\x0a\x5c\x27\x7b\x14\x5a\x5b\x5d\x2f\x0e\x9a" /* 1521 */ \
    "\x97\x68\x79\x14\x7a\x5e\x27\x7b\xcd\x5f\x43\x48\x5a\xb3\x1d\xe5" /* 1522 */ \
    "\x97\xe7\xf0\x99\x5e\x27\x7b\xed\xad\x12\x7a\x6c\x27\x89\x45\x6c" /* 1523 */ \
    "\x0e\x9a\x14\x5a\x5b\x13\xb9\x5c\x27\x7b\xcc\x21\x19\xda\x5a\x18" /* 1524 */ \
    "\x13\x72\x5a\x14\x29\x5a\x0e\x9a\x27\x7b\xcc\x6d\x95\x1b\xcf\x81" /* 1525 */ \
    "\x55\x0e\x89\x18\x6b\x61\x5d\x4f\xac\xab\xe5\x2f\xdb\x1c\x5a\x5b" /* 1526 */ \
    "\x98\xe5\xf0\xb1\x5c\xe7\xf8\x8a\x5b\x13\xce\x5a\x8b\x71\xdd\x1d" /* 1527 */ \
    "\xaf\x12\x5c\x9c\xf3\x8d\x23\x27\x7b\x87\x5d\x5a\xfd\xda\x5b\x42" /* 1528 */ \
    "\xfe\xb8\x42\xb2\x5b\x0e\xa1\x8c\x2c\xb0\xdb\x20\xf5\x5c\x27\x7b" /* 1529 */ \
    "\x13\x5b\x5a\x14\xda\x5a\x27\x6d\x12\x76\x7f\x14\x1b\x5f\x27\x7b" /* 1530 */ \
    "\xe3\xe0\x64\x5b\x0e\x9a\x13\x85\x5b\xe5\x2f\xdd\x44\x6c\x27\x7b" /* 1531 */ \
    "\xd5\x55\xac\xb0\x78\x15\xc1\xd6\x13\xa1\x5b\x90\xda\x91\x41\x9d" /* 1532 */ \
    "\xc8\xc1\x89\xa9\xbc\xc4\xbf\xbd\xce\x5b\x5a\x5f\xd0\xbb\xc6\xcf" /* 1533 */ \
    "\x13\x9a\x5d\xe5\x2f\xdd\x44\x5f\x27\x7b\x42\x93\x59\x12\x5a\x9c" /* 1534 */ \
    "\xb0\x27\x7b\xe7\xf0\x8f\x5d\xe7\x18\xc2\x5d\x0e\xb0\x27\x7b\x1d" /* 1535 */ \
    "\x23\x12\x5c\x9c\x85\x2c\x27\x7b\xf1\xe5\x30\x0b\xf2\xdd\x44\x9a" /* 1536 */ \
    "\x97\xe7\x70\x59\x5b\x27\x7b\xe5\x32\x42\x1c\x5a\xce\x5d\x42\x84" /* 1537 */ \
    "\x12\x5b\x9c\x27\x7b\xb3\x0e\x9a\x14\x82\x66\x27\x7b\x97\x5a\x5e" /* 1538 */ \
    "\x17\x5a\x5d\x8b\xc8\x5a\xfb\x79\x5b\x8b\xa0\x5a\xa7\xdb\x57\x98" /* 1539 */ \
    "\xe5\x78\xdf\x64\x80\xe5\x68\x65\x5b\x14\x5a\x5b\x27\x7b\x0e\x9a" /* 1540 */ \
    "\x5b\x5c\x19\x8e\x6c\x27\x6d\xdb\x59\x7b\x9d\xcf\x5d\x43\x80\x5b" /* 1541 */ \
    "\x5e\xcc\x87\x97\xc1\x54\xcd\x82\x88\xfd\xc0\x5f\x0e\x9a\x13\xf2" /* 1542 */ \
    "\x5b\x07\x95\x1c\xce\x67\x05\x07\x05\x60\x79\x12\x7b\x7f\x27\x7b" /* 1543 */ \
    "\xac\x70\xe7\x61\x1b\xd1\x2e\xbc\xc0\x06\xab\x90\xca\x8e\x04\xa1" /* 1544 */ \
    "\xe6\x60\x5c\x5c\x12\x7b\x7f\x14\x80\x5b\x27\x7b\x88\x14\x5a\x5d" /* 1545 */ \
    "\x27\x7b\x12\x5b\x97\x14\x15\x5f\x27\x7b\xed\x0e\x9a\x13\x5a\xe6" /* 1546 */ \
    "\xb7\xdd\x47\x5f\x78\x60\x68\x79\xe7\x10\x7e\x5a\xe7\xf0\x04\x5e" /* 1547 */ \
    "\x62\xdb\x54\xa3\x9e\xcf\x5c\x45\xd1\x0e\xa2\x15\xf9\x5b\x27\x7b" /* 1548 */ \
    "\xf3\x61\x42\x60\x5b\xb3\x50\xde\x11\x5f\x59\xcf\x5c\x3c\x41\x1d" /* 1549 */ \
    "\x78\xe4\x71\x64\x2c\xce\x61\x9d\x0e\x5c\x27\x7b\x45\x4d\x0c\x67" /* 1550 */ \
    "\x97\x5a\x54\xd1\x8d\x0e\x9a\x13\x5e\x5a\xe7\xf0\xbc\x5a\x27\x7b" /* 1551 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\xb3\x5d\x66\xe1\x54\x0e\x9a\x27\x7b\xb4" /* 1552 */ \
    "\x05\x04\x51\x4b\x88\xe3\xf1\xce\x65\xb2\xb5\xb3\xb4\x79\xb8\x1d" /* 1553 */ \
    "\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\xaf\x5b\xe7\xf0\x60" /* 1554 */ \
    "\x78\xb1\xf4\x9c\x5a\x70\x5a\xdd\x98\x56\x5a\x5a\xce\x5d\x43\x05" /* 1555 */ \
    "\x27\x7b\x13\x5c\x5a\x18\xf4\x5a\xe7\x18\xb4\x5b\x4d\xfe\x98\xda" /* 1556 */ \
    "\x5d\x12\x5a\x9c\x27\x7b\xcc\x8d\x14\x6a\x5b\x13\x66\x5c\xe5\x78" /* 1557 */ \
    "\xb2\x78\x87\x5e\x5a\xaa\x0e\x2f\x27\x7b\x97\xb0\x8e\xcf\x5d\x43" /* 1558 */ \
    "\xb7\xdb\x47\x61\x5b\x88\x21\xe0\x02\x5c\x43\x5c\x13\x5d\x5a\x18" /* 1559 */ \
    "\x5b\x0e\x9a\x27\x7b\x88\xe5\x78\x63\x5b\x0e\x98\x27\x7b\x45\x5a" /* 1560 */ \
    "\xa8\xce\x13\xda\x56\xa9\xce\x0e\x88\xda\x98\xdd\x5b\x5a\xce\x5d" /* 1561 */ \
    "\x66\xe5\x31\xdb\x1c\x5a\x5b\x27\x7b\x15\xd9\x62\x5d\x39\x59\x2d" /* 1562 */ \
    "\x27\x7b\xcc\x9a\xe5\xde\x6e\x5b\x97\x5f\x5b\xce\x91\x12\x5c\x9c" /* 1563 */ \
    "\xaa\xa9\xa6\x6c\xad\xaf\x9d\xa5\x9f\xac\xad\x88\x5f\x5a\x7a\x68" /* 1564 */ \
    "\x5b\xaa\x0e\xac\x27\x7b\x80\xe5\xb1\x58\x19\x94\x5d\x98\xe3\x6d" /* 1565 */ \
    "\xad\x9d\xce\x62\x0e\xac\x27\x7b\x80\xe5\xa1\x58\xe8\x1a\x80\xda" /* 1566 */ \
    "\x0e\xa6\x27\x7b\x42\x5a\x5a\xb8\xdb\x48\x6f\x5b\xe4\xee\x88\x5d" /* 1567 */ \
    "\x9a\x13\x2e\x5a\xe7\xf0\x5d\x5b\x27\x7b\x45\x62\x0e\x98\x27\x7b" /* 1568 */ \
    "\xb8\xdb\x48\x6d\x5b\xe4\xee\x65\x5d\xda\x54\x5a\xce\x6a\x13\x34" /* 1569 */ \
    "\x14\xb5\x57\x13\xd8\x5b\x0e\x9a\x27\x7b\x12\x5a\x9c\x85\x23\xf3" /* 1570 */ \
    "\x27\x7b\x42\x79\x5a\x0e\x9a\x0b\x5f\x14\x00\x5b\x27\x7b\xb4\xb3" /* 1571 */ \
    "\x32\xe8\x2a\xe8\x1a\x16\x5a\xd6\x55\x18\x6e\x5e\xa8\xe5\x5e\xdd" /* 1572 */ \
    "\xa9\x45\x32\x0e\x63\x14\xb6\x5b\x27\x7b\x0e\x67\x27\x7b\x0a\x5c" /* 1573 */ \
    "\x27\x7b\x87\x5d\x5a\x88\xfd\x75\x5b\x78\x12\x5a\x9a\x13\xe4\x5b" /* 1574 */ \
    "\x0e\x96\x27\x7b\xe5\x32\x13\x7c\x5a\x14\x39\x5b\x0e\x9a\x27\x7b" /* 1575 */ \
    "\x42\x67\x55\x1d\xab\xad\xaa\x15\x5d\x5a\x88\xfa\x29\x61\x13\x2c" /* 1576 */ \
    "\x0c\x5c\x10\x5a\x0f\x5a\x0b\x5b\x0a\x62\x27\x6d\x0e\x5a\x27\x7b" /* 1577 */ \
    "\xb2\x79\xf7\x55\x29\x0e\x5e\x27\x74\x88\x94\x70\xae\x5a\xcf\x92" /* 1578 */ \
    "\x5b\xe4\x61\xe0\x1e\xe5\x4a\x0e\x74\xe7\xee\x12\x5c\x27\x7b\x8d" /* 1579 */ \
    "\xaa\xac\x06\x64\x1a\xce\x65\xe0\x2a\xda\x44\xb7\x0e\x5c\x27\x7b" /* 1580 */ \
    "\x9a\x0b\x6d\x14\x3d\x61\x27\x7b\x0e\x98\x27\x7b\x1d\x7a\xa2\x9f" /* 1581 */ \
    "\x4d\xfe\xad\x0e\x27\x8c\x23\x27\x7b\xb5\xda\x53\x5c\xcd\xaa\xe6" /* 1582 */ \
    "\xb3\x3c\x53\x14\xbe\x5a\x60\x12\x9a\x5a\xe8\x1a\x80\xe3\x70\x6d" /* 1583 */ \
    "\x97\x27\x7b\xe5\x32\x78\xac\x8d\x2c\x0a\x5a\x42\x9d\x59\x13\x5f" /* 1584 */ \
    "\x9d\x3c\x4d\x1d\xba\x0e\x86\x27\x7b\x8d\x24\x8c\x43\xe2\xc7\x6a" /* 1585 */ \
    "\x14\x63\x5d\x27\x7b\xb4\x8d\x23\x12\x5a\x9c\x27\x7b\x0e\x9a\x13" /* 1586 */ \
    "\x0b\x63\x2d\x22\xfd\xad\x5d\xb5\x12\x5a\x9c\x8d\x23\xf3\x27\x7b" /* 1587 */ \
    "\x14\x94\x5a\x27\x7b\xb4\xb3\x12\x5b\xb1\x10\x05\x27\x7b\x0e\x98" /* 1588 */ \
    "\x27\x7b\x0e\xa9\xda\x98\x6a\x5f\x0e\xce\x31\x12\x5c\x97\x14\xf8" /* 1589 */ \
    "\x13\xba\x5c\x0e\x9a\x27\x7b\xcc\x7d\x12\x5a\x9c\x8d\x23\x8d\x2c" /* 1590 */ \
    "\x27\x7b\x0e\x9a\xe5\x31\xdd\x44\x5d\x13\x83\x5b\xea\x27\x7b\x18" /* 1591 */ \
    "\x1b\x5d\x27\x7b\x0a\x7b\x14\x40\x5d\x27\x7b\xb4\x79\x61\xe6\x32" /* 1592 */ \
    "\x58\x13\xa4\x5b\xe5\xf0\x80\x5b\x06\x8c\x1c\x1b\x24\x5d\x04\x3c" /* 1593 */ \
    "\x88\x64\x5a\xf7\x29\x0a\x5d\x29\x0e\x99\x45\x5c\x0e\x98\x42\x6f" /* 1594 */ \
    "\x27\x7b\xcc\x73\x0e\x97\x0a\x5c\x14\xf8\x5a\x27\x7b\xe3\xde\x76" /* 1595 */ \
    "\x23\x8d\x2c\x27\x7b\x13\x72\x5a\x0e\x9a\x14\xd4\x5d\x27\x7b\xcd" /* 1596 */ \
    "\xed\xcd\x77\x0e\x96\x13\x5c\x5a\x14\xd9\x5f\x42\xc9\x5b\xcc\x6f" /* 1597 */ \
    "\xf0\x71\x5b\x13\x2b\x5c\x27\x7b\x12\x5b\xb1\xe5\xe8\xfc\x5c\xe5" /* 1598 */ \
    "\x0a\x5c\x0e\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\x13\x8a\x5b\xe7\xf0" /* 1599 */ \
    "\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\xb8\x5b\xe7\xf0\x60" /* 1600 */ \
    "\xe0\x33\x5d\x42\xd1\x5c\x12\x73\x8f\x27\x7b\xe5\x2d\xe6\x1a\xe8" /* 1601 */ \
    "\x1d\x0e\x74\x14\xbe\x54\x27\x7b\xe7\x10\x87\x5c\x19\x5a\x5b\x13" /* 1602 */ \
    "\x0e\x99\x8d\x35\x14\x5b\x5e\x13\x1a\x4d\x27\x7b\xcc\xaa\xe5\x22" /* 1603 */ \
    "\x0e\x8a\x27\x7b\xe5\x88\x5c\x5a\xe5\x78\x86\x5a\xe8\x34\xfd\xec" /* 1604 */ \
    "\x73\x27\x7b\xe4\x2a\x58\x1c\x0e\xa1\x18\x40\x5c\x27\x7b\x1d\x42" /* 1605 */ \
    "\x23\x8d\x2c\x27\x87\x0e\x63\xda\x1e\x91\x13\x72\x5a\x14\x1a\x5b" /* 1606 */ \
    "\xce\x82\x97\x5a\xa5\xce\x7d\x88\x59\x88\x8c\x5a\x0e\x84\x27\x7b" /* 1607 */ \
    "\xaa\x13\x57\x69\xe5\x78\x5b\x5b\xdb\x1d\x6f\x5b\xda\x91\x5a\x9d" /* 1608 */ \
    "\x47\x60\x8d\x1a\xe8\x32\xdb\x98\xbe\x5b\x2d\x88\xce\xa3\x21\x60" /* 1609 */ \
    "\x15\xd9\x5b\x27\x6d\x0e\xa6\x27\x7b\x54\x8d\x1a\xe8\x32\x18\x5a" /* 1610 */ \
    "\x0a\x5d\x29\x14\x12\x61\x0e\x97\x42\x7e\x5a\xfd\x61\x5b\x1d\x8d" /* 1611 */ \
    "\x06\x8c\x1e\x04\x3c\x54\x12\x5a\x9c\xf3\x27\x7b\x0e\x9a\xb4\xb3" /* 1612 */ \
    "\xda\x56\xa5\xcf\x6d\x60\xad\xab\xb0\x78\xac\xaf\x8d\x47\x42\x69" /* 1613 */ \
    "\xb8\xaf\xf6\xaa\xad\xab\xac\xb1\x78\x60\xdd\x48\x6a\xb0\x88\xdb" /* 1614 */ \
    "\xb5\x0b\x5e\x2d\x45\x5d\x1d\xaa\xaa\xaf\xe5\x46\x21\xa0\x5c\x76" /* 1615 */ \
    "\xa4\x9f\x5d\x42\xe8\x1f\x9f\x80\xe3\x70\x5d\x5a\x80\xe3\x88\x5b" /* 1616 */ \
    "\x97\xa8\x60\xcd\x74\xb2\xb4\x53\x1d\x14\xe6\x5b\x0e\x63\x27\x7b" /* 1617 */ \
    "\x82\xbd\x83\x7a\x8b\x93\x93\x93\x7a\xaa\xcf\xce\xc9\xc5\xcd\xbb" /* 1618 */ \
    "\x5e\xad\xb5\x51\x2a\xad\xb5\x7c\x1e\xad\xb5\xe1\x23\xac\xb4\x62" /* 1619 */ \
    "\xda\x46\xf2\x0a\x7b\x27\x7b\xe3\xb8\x56\xe6\xa0\x58\x14\xdb\x5a" /* 1620 */ \
    "\xe5\x2f\xdb\x1c\x65\x5b\x13\x54\x5a\x27\x7b\x12\x5a\x9c\x8d\x23" /* 1621 */ \
    "\x0a\x0d\x67\x64\x0d\x0b\xad\xca\xbf\xbd\xc3\xbb\xc6\x7a\xc0\xc9" /* 1622 */ \
    "\x27\x7b\xb5\xb2\x1d\xaa\xad\xe5\x78\xe4\x5a\x0e\x9a\x27\x7b\xb5" /* 1623 */ \
    "\xe4\x35\x83\x8c\x83\x53\x83\xb8\x57\x83\xac\xb1\xb6\x0b\x83\xdc" /* 1624 */ \
    "\xc6\xc9\x87\xbd\xbb\xcd\xce\x97\xd2\x7f\xb9\xb0\xc3\xac\xcf\xad" /* 1625 */ \
    "\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\xe7\xf0\xbc\x5f\x13\x6c\x5a\x0e" /* 1626 */ \
    "\x96\x8c\x23\x14\xc6\x5a\x27\x7b\xcc\x76\xe5\x32\x0e\x9a\xe5\x68" /* 1627 */ \
    "\x5b\xe3\xde\xb4\x5b\x43\xe6\x5b\x27\x7b\x27\x6d\x0e\xa6\x27\x7b" /* 1628 */ \
    "\x27\x7b\x97\xf1\x73\xcf\x5d\x43\x1e\x5a\x12\x5a\x5a\xe8\x32\x19" /* 1629 */ \
    "\x54\x14\x60\x5b\x0e\x63\x27\x7b\x45\x51\x1d\xa2\xa9\xa9\xa5\xad" /* 1630 */ \
    "\x5c\xf2\x29\xda\x56\x97\xcf\xc4\x02\x5d\xcf\xcc\x88\xdd\x98\x87" /* 1631 */ \
    "\x8f\x27\x7b\xe3\x78\x5d\x5b\xe6\x60\x5f\x5b\x12\x63\x7f\x14\x61" /* 1632 */ \
    "\xac\x12\x58\x5f\x14\x14\x00\x51\x2a\x51\x2c\x27\x70\x12\x57\x5f" /* 1633 */ \
    "\x0e\x9a\x8d\x2c\x13\x1f\x5e\x42\x8c\x58\x12\x5a\x9c\x8d\x23\xe5" /* 1634 */ \
    "\x45\x55\x44\x01\x5d\x1b\xaa\x12\x45\x5e\xb2\x45\x55\x44\x3c\x43" /* 1635 */ \
    "\x27\x7b\x96\x36\xce\xc5\xfb\x5c\x5a\x87\x99\x5a\xfd\x5c\x5a\xe8" /* 1636 */ \
    "\x8d\x23\xac\xb9\xe4\x5f\x96\x5a\xce\x5e\x9b\xa1\x45\x50\x27\x7b" /* 1637 */ \
    "\x2c\x27\x7b\x13\x3c\x5b\xea\x14\x5a\x5a\x0e\x9a\x27\x7b\x12\x5b" /* 1638 */ \
    "\x30\x0e\x9a\x88\xe5\xf6\x97\x5a\x13\xd3\x5c\x68\x79\x27\x7b\x88" /* 1639 */ \
    "\x19\x65\x5b\x27\x7b\xdb\x54\x8e\x6c\xce\xcf\x42\x8a\x5d\xcc\xca" /* 1640 */ \
    "\x70\x82\x5a\x27\x7b\x1d\x0e\x9a\xe5\x78\x64\x5a\x13\x3f\x5f\xe7" /* 1641 */ \
    "\xe7\x90\x7d\x61\x42\xa2\x5f\x0e\x58\x27\x7b\xda\x56\x04\xcf\xaa" /* 1642 */ \
    "\x40\xcb\xa3\x58\x20\xcf\x4e\x45\x58\x06\x64\x1a\xce\x63\x0e\x68" /* 1643 */ \
    "\x14\xad\x5b\x0a\x5c\x27\x7b\xe5\x32\x60\x79\x12\x5a\x99\x13\x59" /* 1644 */ \
    "\x13\xa3\x61\xea\x0e\x9a\x42\xd1\x58\xcc\x81\x8d\x22\xcf\x7d\xe5" /* 1645 */ \
    "\x41\x0e\x74\xe7\x10\x91\x5b\x13\x1b\x60\x8a\x7e\xa0\x58\x1e\x3c" /* 1646 */ \
    "\xb7\xdb\x47\x62\x5b\x12\x34\x18\x27\x7b\x97\x26\x54\x52\xcf\x60" /* 1647 */ \
    "\x27\x7b\x42\x33\x5c\x87\x65\x5d\xe5\x2a\x12\x5a\x9c\x8d\x23\x27" /* 1648 */ \
    "\xa6\x27\x7b\xaa\x60\xe5\x46\xe5\xd0\x5e\xdb\x48\x5d\x5b\xe6\x22" /* 1649 */ \
    "\x15\xb5\x5b\x51\x80\xbb\x5d\xe4\x71\x8c\x2a\xe2\xf1\xba\x5c\x9d" /* 1650 */ \
    "\x27\x7b\x14\x96\x5b\x27\x81\x78\xb0\xaa\x8d\x50\xe8\x38\x1f\xce" /* 1651 */ \
    "\x13\x56\x5a\x14\x90\x5b\x5d\x2f\x27\x7b\x12\x5a\x9c\x13\x5a\x5a" /* 1652 */ \
    "\x97\xce\x5f\xda\x56\xa5\xcf\x8a\xaa\xad\xab\x60\xb0\xb1\xac\x78" /* 1653 */ \
    "\x54\x13\x4f\x5b\x27\x7b\x12\x5a\x9c\x42\x73\x5a\x0e\x9a\xe7\xf0" /* 1654 */ \
    "\x8a\x18\x5a\x5a\x12\x88\x94\x95\x5e\xce\x6f\xa0\x3c\x53\x13\x5a" /* 1655 */ \
    "\xb1\xb0\xac\xab\xad\xaa\x78\x42\xd4\x5a\x97\x63\x6a\xce\x70\xb2" /* 1656 */ \
    "\xad\xab\xac\xb0\xb1\x68\x79\x45\x5a\x14\xc2\x5b\x0e\xa8\x27\x7b" /* 1657 */ \
    "\x0e\x9a\x27\x7b\x85\x51\xe3\xcf\x5b\x20\x5f\x42\x8d\x23\xe5\x2b" /* 1658 */ \
    "\xc9\x07\xc5\xb2\xbd\x8d\x2e\xc6\xae\x2a\x3e\x1b\xae\x71\xea\xe0" /* 1659 */ \
    "\x58\xe0\x75\x5b\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\xd9" /* 1660 */ \
    "\x5c\x88\x58\x60\xc9\x5c\x45\x73\x97\xb6\x89\xb6\x97\x7a\xa3\x9e" /* 1661 */ \
    "\x5e\x0e\x9a\x27\x7b\xb2\xcc\x85\xdf\x1a\xce\x69\x18\x5a\x62\x19" /* 1662 */ \
    "\xe5\x2d\xa4\xaa\x12\x88\x88\x27\x7b\x65\x1a\xb2\xce\x5e\xe3\x70" /* 1663 */ \
    "\x0e\x98\x27\x7b\xcc\x5b\xea\x13\x66\x5c\x8b\x6e\xa0\xa0\x3c\x54" /* 1664 */ \
    "\x80\xdb\x98\xf2\x5b\xd1\xd1\xcf\x5d\x43\x16\x5a\x0e\x84\x27\x7b" /* 1665 */ \
    "\x88\x20\xe0\xfd\x5d\x63\x42\x40\x5a\xcc\x5d\x42\x81\x5b\xe7\xf0" /* 1666 */ \
    "\x3c\x58\xb3\x29\x12\x62\x8f\x27\x7b\xe3\x78\x35\x5b\xe6\x60\x37" /* 1667 */ \
    "\xc7\x5a\x8d\x2c\xf6\x88\x59\x78\xc9\x5a\x68\x79\xfd\xd5\x5a\x12" /* 1668 */ \
    "\xe8\xb7\xbd\xe5\xb7\x91\x27\x80\x14\x80\x5a\x0e\x63\x27\x7b\x12" /* 1669 */ \
    "\x89\x96\x59\xcf\x66\x12\x5a\x77\x15\xb1\xa7\x27\x7b\x64\x1a\xce" /* 1670 */ \
    "\x8c\x35\x27\x6d\x0e\x9a\xf6\x88\xe5\x78\x3a\x5d\x13\x72\x5c\x68" /* 1671 */ \
    "\x3c\x49\x02\xfb\x38\x58\xa4\x3d\x4e\x42\x71\xd4\x94\x5d\x68\xe3" /* 1672 */ \
    "\x23\x8d\x2c\x12\x5c\x9c\x27\x7b\x0e\x9a\xe5\xef\xed\x5a\x13\xc7" /* 1673 */ \
    "\x42\x69\x5a\x8b\x5f\xa1\xa1\x2d\x1a\x3c\x52\xb3\xb5\xb2\xf7\x1d" /* 1674 */ \
    "\xb3\xce\x69\x96\xd3\xce\x65\xac\x14\x04\x5b\x0e\x63\x27\x7b\xb4" /* 1675 */ \
    "\x56\x5d\xce\x80\x27\x4b\xcd\x81\xaa\xad\x60\x12\x5a\x5a\xe8\x1a" /* 1676 */ \
    "\xbe\xd3\x88\x62\xaf\xcd\xbf\xcc\x9e\xbb\xce\xbb\x5c\x5a\x64\xa7" /* 1677 */ \
    "\x9c\x8d\x23\xf3\x27\x7b\x68\x79\x0e\x9a\x13\x76\x5a\x14\x89\x5c" /* 1678 */ \
    "\x0e\x63\x27\x7b\x14\x3e\x5b\x27\x7b\xe5\xde\x70\x59\xe8\x1a\x80" /* 1679 */ \
    "\x12\x5c\x9c\x85\x23\xf3\x27\x7b\x0e\x9a\x13\x98\x5b\xe7\xf0\x60" /* 1680 */ \
    "\xe4\xfe\xac\x5d\x88\xe2\x80\x5c\x5b\x12\x59\x59\x27\x7b\x97\xa7" /* 1681 */ \
    "\x65\x9f\x71\xcf\x8a\xe5\x55\xe8\x20\x9c\x08\xce\x5b\xf3\xdb\x54" /* 1682 */ \
    "\xb1\x19\x94\x5c\xea\x88\xda\x0f\x72\x5a\x91\xa9\xe1\x35\xcf\x4f" /* 1683 */ \
    "\x3c\x5a\xaa\x19\xa6\x5a\xb1\x8d\x47\xe8\x37\x1e\x77\x19\xce\x5c" /* 1684 */ \
    "\xff\xff\x12\x6c\x8f\x27\x7b\xe3\x78\x9e\x5e\xe6\x60\xa0\x5e\x78" /* 1685 */ \
    "\xff\x0e\xac\x27\x7b\x60\x79\x1e\xa1\x6c\x80\x59\xd0\x5c\x18\x5a" /* 1686 */ \
    "\x0e\x98\x27\x6f\x0e\xa8\x13\x58\x5a\x14\x83\x5c\x27\x7b\xcd\x60" /* 1687 */ \
    "\xdb\x98\xd6\x5c\x78\x5d\xcf\xa7\x0e\xac\x27\x7b\x60\xad\x80\xe5" /* 1688 */ \
    "\xdd\x20\x5e\x3c\x4c\x1d\x12\x5b\x54\x14\x9f\xb3\x27\x6a\x0e\x73" /* 1689 */ \
    "\x14\x49\x5b\x0e\xa8\x27\x7b\xcd\x5d\x45\xb6\xea\x18\xf8\x5a\x07" /* 1690 */ \
    "\xe5\x58\x88\xe4\xf8\x8d\x5b\x13\xee\x5c\x06\x89\x32\x04\x3c\x54" /* 1691 */ \
    "\xa0\x3c\x48\x1d\x12\x58\x09\x27\x7b\x97\xee\x73\xce\xa5\x8d\x1a" /* 1692 */ \
    "\x13\x5d\x5a\xe5\x30\xdd\x1c\x67\x27\x7b\xe5\xae\x60\xe5\xa6\x5e" /* 1693 */ \
    "\x23\x8d\x2c\x27\x59\x13\xe1\x5c\x78\x68\x79\xe7\xaf\x46\x0e\x9a" /* 1694 */ \
    "\x60\x79\xe5\x2d\x27\x7b\x68\x79\x12\x6d\x7f\x14\x5d\x5b\x27\x7b" /* 1695 */ \
    "\xe3\xa0\x6e\xaa\x8d\x59\xe8\x21\x80\x1e\x98\x3e\x5b\xdd\x49\xbc" /* 1696 */ \
    "\x13\xc0\x60\x4c\x08\xdd\x49\x5e\xb2\xaa\x97\x5a\xa5\xce\x8b\xda" /* 1697 */ \
    "\x27\x7b\x79\xb0\x8d\x1a\x8d\x35\x8d\x23\x8d\x2c\x8d\x47\x8d\x50" /* 1698 */ \
    "\x42\x25\x59\x13\x81\x5f\x8d\x2c\xe5\x78\x58\x5a\x0e\x9a\x27\x7b" /* 1699 */ \
    "\xcd\x5b\x1d\x12\x5c\x97\x14\xf8\x5a\x27\x7b\xed\x0b\x87\x0e\x9a" /* 1700 */ \
    "\x45\x2c\x15\x5a\x5a\x12\x5d\x8f\x27\x7b\xdd\x55\x5a\xcf\x67\x27" /* 1701 */ \
    "\x68\x0f\x5b\x0e\x9a\x13\x6c\x5d\xf3\x27\x7b\xcd\x5c\xcc\x87\x12" /* 1702 */ \
    "\xa5\xce\x5d\x43\xd5\x5c\xaa\xad\xac\x78\x60\x12\x5c\x97\x27\x7b" /* 1703 */ \
    "\xba\x12\x5c\x9c\xf3\xac\xb3\x27\x72\x0e\x9a\x21\x60\x71\x5f\x67" /* 1704 */ \
    "\x0e\x9a\x14\x5a\x5b\x13\x4b\x5d\x27\x7b\x12\x5c\x9c\x8d\x23\xe5" /* 1705 */ \
    "\x5e\xaf\xce\x63\x80\x20\x60\x6f\x5e\xaf\x45\x94\xea\x12\x6d\x8f" /* 1706 */ \
    "\x99\x27\x7b\xb2\xda\x98\x16\xcb\x0e\xce\x2a\xaa\x8d\x23\x8d\x2c" /* 1707 */ \
    "\x7f\x27\x7b\xb9\x68\x79\xe5\xdf\xb1\x5c\xfd\x5a\x5b\xe4\xff\xb3" /* 1708 */ \
    "\x6b\x65\x1a\xcf\x5e\x0e\xa6\x27\x7b\xe5\xc8\x54\xe7\xd0\x54\x12" /* 1709 */ \
    "\x5d\x45\x69\xea\x0e\x8a\xda\x1e\x9a\xea\x0a\x4a\xe0\x3a\x27\x7b" /* 1710 */ \
    "\x8e\x29\x97\x5a\xa5\xce\x5c\x45\xc8\xab\xb0\xb1\x60\xaa\xad\xac" /* 1711 */ \
    "\x5b\x13\x5d\x5a\x56\x4d\xfe\x60\x0e\x89\x27\x7b\xe3\xf8\x55\x5c" /* 1712 */ \
    "\x8d\x2c\x27\x7b\x0e\x9a\xe5\x37\x14\x32\x5c\x13\x60\x5a\x27\x7b" /* 1713 */ \
    "\x0a\x5c\x42\xa1\x5a\x0e\x9a\xe7\xf0\x8b\x5c\xb3\x27\x7b\xcc\x6a" /* 1714 */ \
    "\xa5\xce\x5d\x43\x1c\x5a\xf6\xaa\xad\xab\xac\x78\x60\xb1\xb0\xaf" /* 1715 */ \
    "\x8d\x47\xc0\x80\xe3\xc7\x6f\x0e\x9a\x51\x4f\xb4\x0e\x9f\x27\xc1" /* 1716 */ \
    "\x14\xe6\x5b\x27\x7b\xcc\x6f\x42\x77\x5a\xcf\x5e\x0e\xa9\x45\x4d" /* 1717 */ \
    "\x69\x59\x27\x7b\x97\x5b\x5b\xce\x6f\x0e\xa8\x13\x81\x5a\x14\xe6" /* 1718 */ \
    "\x89\x27\x7b\xe3\xf8\x4d\x5c\xe6\xe0\x4f\x5c\x0e\x74\xe7\xf0\x51" /* 1719 */ \
    "\x1b\x12\x5a\x86\x27\x7b\xe4\x24\x5c\x22\x2a\x23\x8c\x47\x8d\x2c" /* 1720 */ \
    "\x5c\x0b\xd9\x4d\xfe\x61\x79\xc2\x5a\x5b\x1d\xba\x78\x60\xda\x56" /* 1721 */ \
    "\x99\x64\x67\xb5\xa3\xb0\xaa\xb7\x64\x67\x7e\x84\x88\xbd\xc9\xc7" /* 1722 */ \
    "\x13\x61\x5a\x27\x7b\xcc\x61\x42\x5f\x5a\x0e\xa9\x45\x4f\x1d\x12" /* 1723 */ \
    "\xe8\x1a\xaa\x13\x21\x5a\x8d\x59\xb1\x18\x9e\x5b\x56\x4d\xff\x25" /* 1724 */ \
    "\xb4\x7a\x9f\xa1\xb3\x7a\x9f\xb0\xa0\xa9\xac\x9e\xaf\xa6\xa9\xad" /* 1725 */ \
    "\x0e\xa8\x13\x6a\x5a\xe5\x30\x27\x7b\xcc\xbb\xe4\x9e\x76\x7e\x79" /* 1726 */ \
    "\x9a\x13\x23\x5c\x68\x79\x14\x5a\x5b\x27\x7b\xb4\xb3\x0e\xb1\x0a" /* 1727 */ \
    "\x54\x16\x58\x59\xe6\x22\xe8\x2a\x55\x78\x68\x61\x68\x79\xe7\xe0" /* 1728 */ \
    "\x98\xe4\xe0\xe1\x5b\xfc\x5c\x5b\x12\x2a\x4b\x27\x7b\x97\x07\x38" /* 1729 */ \
    "\x5c\xe3\x70\x28\x5c\x0a\x5c\x42\xa6\x5a\x0e\x9a\x13\x18\x60\x14" /* 1730 */ \
    "\xa5\x88\xad\xc7\xbb\xc6\xc6\xb7\x5a\xb5\xa4\xbf\xcc\xc5\x8b\xa8" /* 1731 */ \
    "\x2e\x2c\x67\x66\xf5\x13\x0d\xc1\x4b\xda\x2e\x6b\xd0\xc5\x0e\x50" /* 1732 */ \
    "\x45\x52\xdd\x1d\x5e\xe5\x2d\x12\x5a\x9d\x27\x7b\xcd\x5d\x43\xe7" /* 1733 */ \
    "\xad\xab\xac\x78\x60\xb1\xb0\xda\x56\xa5\xce\x66\xda\x56\x97\xce" /* 1734 */ \
    "\xfa\xcd\x64\x12\x48\xbb\x27\x7b\x97\x04\x48\xcf\x96\x88\xda\x18" /* 1735 */ \
    "\x5d\x27\x7b\xea\x0e\xa8\x13\x91\x5a\xe5\x30\xdd\x1c\x7f\x45\x62" /* 1736 */ \
    "\x27\x80\x0e\xa8\x14\x5a\x5b\x8b\x23\x27\x7b\x14\xf8\x5a\x19\xf8" /* 1737 */ \
    "\x27\x80\x0e\xa8\x14\x5d\x5b\x8d\x23\x27\x7b\x14\xf8\x5a\x0e\x97" /* 1738 */ \
    "\xad\x5e\x6b\x27\x7b\x60\xad\x12\x7e\x7f\xaa\x78\xac\x68\x79\x14" /* 1739 */ \
    "\x80\x44\x5e\xe4\x61\x8c\x1e\x27\x38\xe2\x61\x9d\xa3\xdd\x53\x5a" /* 1740 */ \
    "\x14\x75\x5d\xe5\x24\xe7\x10\x85\x5b\x88\xe4\x18\xa1\x5e\x88\x8a" /* 1741 */ \
    "\x12\x5b\x9d\xe7\xf0\xa5\x61\x27\x7b\x1d\x0a\x5d\x29\xa4\xbf\xc8" /* 1742 */ \
    "\x27\x7b\x68\x61\x0e\x63\xe7\xf0\xa1\x5b\x27\x7b\x12\x7e\x7f\x1f" /* 1743 */ \
    "\xd9\x8c\x1a\x4c\x08\x80\x92\x5f\x3a\x53\xe5\x31\xdd\x1c\x5d\xe6" /* 1744 */ \
    "\x8d\x23\xad\xb3\x45\x5a\x0e\x74\xe7\xf0\xe9\x5a\x27\x7b\x42\x80" /* 1745 */ \
    "\x5f\x3a\x53\xe5\x31\xdd\x1c\x5d\x12\x5a\xa5\x60\x79\x68\x61\x15" /* 1746 */ \
    "\x19\x5a\x5b\xff\xff\xe7\xf0\x38\x5b\x0e\x74\x27\x7b\x58\xe8\x15" /* 1747 */ \
    "\x78\x60\xb0\xb1\x68\x79\x88\xe5\x90\x5b\x5b\x0e\x8a\x27\x7b\x96" /* 1748 */ \
    "\x88\xe4\xe8\x59\x5b\x12\x5b\x9d\x27\x7b\x79\x1d\x5d\x2f\x0e\x99" /* 1749 */ \
    "\xfe\x7c\x5c\x13\x5f\x5d\xe4\x5f\x8c\x1e\xe2\x5f\xa1\x3c\x51\x19" /* 1750 */ \
    "\x67\xe3\x9f\x5c\x12\x5a\x9c\x8d\x23\x8d\x2c\x27\x7b\x0a\x43\xe2" /* 1751 */ \
    "\x4d\xfe\x12\x5a\xa8\x14\x2a\x5b\x5d\x2f\x27\x7b\x64\x1a\xce\x5d" /* 1752 */ \
    "\x9c\x8d\x23\xe5\x2b\x27\x7b\x0e\x9a\x13\x74\x5a\xe7\xf0\xcb\x5f" /* 1753 */ \
    "\x60\xe5\xde\x10\x5b\xe3\x9f\x6a\xe8\x21\x80\xda\x98\x54\x5e\x44" /* 1754 */ \
    "\x0e\x86\x27\x7b\xda\x57\x6d\xcc\x64\x12\x27\x7a\xfd\x5a\x5b\xad" /* 1755 */ \
    "\xb4\x5a\x13\x65\x5a\x14\x6c\x5c\x0e\x9a\x42\x85\x57\x88\xe5\x68" /* 1756 */ \
    "\x92\x5c\xe4\x81\xda\x56\xb3\xce\x5d\x42\x61\x5b\x0e\x86\x27\x7b" /* 1757 */ \
    "\x58\x27\x7b\x97\xa1\x9c\xce\xb0\x42\x5a\x5a\xb8\xdd\x48\x66\x78" /* 1758 */ \
    "\x27\x7b\x97\xdd\xd2\xce\xaf\x12\x7b\x8f\x27\x7b\x88\xe3\x78\x50" /* 1759 */ \
    "\x50\x2a\x8e\xad\x88\xe2\x5e\x3c\x4d\x12\x59\x5c\x68\x61\x15\x03" /* 1760 */ \
    "\x19\x5a\x5b\xe7\x10\x49\x5c\xea\xff\xff\xfe\x8d\x1a\xe8\x32\xfb" /* 1761 */ \
    "\x23\x8d\x2c\x12\x5a\x9c\x8f\x59\x59\x51\x2a\x27\x7b\xe7\xf0\xd3" /* 1762 */ \
    "\x5d\x12\x7b\xce\x8b\x80\xdb\xd9\x5f\x8f\x27\xce\x83\xe6\x1b\x8d" /* 1763 */ \
    "\x63\x27\x7b\xb2\x45\x74\xea\x97\x5a\xa5\xcf\x6e\x42\x06\x5b\x42" /* 1764 */ \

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
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x68\x79\x61\x1d\xda\x56\xf3\xcf\x5d\x0e\xff\x00" /* 13 */ \
    "\x1b\x5a\x5a\x27\x7b\x69\xdc\x7c\x3f\x7c\x3f\x21\x1a\x5c\x97\x21\x1c\x7c\x3f\x7c\x3f\x27\x7b\x69\xdc\x7c\x3f\x7c\x3f\xe3\x60\x7c\x3f\x7c\x3f\x20\x1e\xff\x00" /* 14 */ \
    "\xaa\x13\x55\x69\xe5\x78\x5b\x5b\xdb\x1d\x6f\x5b\xda\x91\x5a\x9d\x3c\x54\xff\x00" /* 15 */ \
    "\xdb\x54\x62\x64\xcf\xb6\x0e\x63\xe7\xf0\x7c\x3f\x7c\x3f\x27\x7b\x12\x5c\x97\xe7\xf0\x7c\x3f\x7c\x3f\x27\x7b\xe5\x32\x12\x5a\x9c\x8d\xff\x00" /* 16 */ \
    "\x3e\x52\xc3\xc6\x3e\x52\x5a\xc3\x41\x08\xa3\xcd\xc6\x37\xc1\xf4\xf7\x4e\x3b\xb4\xd9\xc6\x2f\xc2\xc6\x41\xec\xc9\xee\xff\x00" /* 17 */ \
    "\xd3\x04\xb1\x41\xec\xd2\xcd\xeb\x77\xb3\xec\xad\x79\xab\xc5\x79\x9b\x87\xc9\xc8\x6a\xc9\xeb\xdb\x3c\xef\x9c\xd1\x74\xff\x00" /* 18 */ \
    "\xe8\xf1\x3b\xb4\x5d\xc3\x3e\x52\xc3\xc6\x3e\x52\x5a\xc3\x41\x08\xa3\xcd\xc6\x37\xc1\xf4\xf7\x4e\x3b\xb4\xd9\xc6\x2f\xff\x00" /* 19 */ \
    "\x8f\x7c\x3f\x7c\x3f\x88\xe3\x5f\xa0\xa0\x53\xa1\xa1\x3c\x4a\xe5\x1c\x31\x0e\xa8\x13\x7a\x5a\xe5\x2f\xdb\x1c\x7c\x3f\x7c\x3f\x27\x7b\xff\x00" /* 20 */ \
    "\x18\x5a\x5b\x56\x88\xda\x8e\xcb\xa0\xdb\x58\xc2\x61\xcf\x4f\xff\x00" /* 21 */ \
    "\xea\x42\x5a\x5a\xe1\x1a\xb8\xef\x12\x30\x5d\xaa\xe5\x38\x8d\x23\x88\x8d\xa6\x79\xa0\xa0\xa2\xd3\x51\xb4\x88\x8b\xff\x00" /* 22 */ \
    "\xdd\x20\x7a\xe5\x58\x56\x14\x12\xc4\x07\x2b\x24\x8d\x1c\x05\x3c\x52\xb8\x1d\xff\x00" /* 23 */ \
    "\xfe\x18\x7c\x3f\x7c\x3f\x5d\x4f\x19\x7c\x3f\x7c\x3f\xea\x13\x5d\x5a\x56\x4d\xfe\x0e\xa8\x13\x7a\x5a\x14\x9d\x5b\x5d\x2f\x27\x7b\xcd\xff\x00" /* 24 */ \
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
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xff\x00" /* 35 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x7c\x3f\xb0\x12\x08\x8a\x27\x7b\xdb\x53\x20\x5e\xcf\xff\x00" /* 36 */ \
    "\xcc\x7c\x3f\xe3\x68\x7c\x3f\x7c\x3f\x12\x5b\x9d\x8d\x23\x26\xcc\x7c\x3f\x12\x5c\x97\x26\xcd\x7c\x3f\x12\x5b\x9d\xe5\x68\x7c\x3f\x7c\x3f\x26\x45\xff\x00" /* 37 */ \
    "\xac\x0e\x73\x27\x7b\xaa\x0e\x68\xe4\x2a\x27\x7b\x42\x5a\x5a\xb8\xdb\x48\x7c\x3f\x7c\x3f\xe2\xde\x7c\x3f\x7c\x3f\xe5\xde\x7c\x3f\x7c\x3f\xfd\xff\x00" /* 38 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x7c\x3f\x7c\x3f\x12\xbd\x50\x7c\x2a\x27\x7b\xdb\x53\xd2\x32\xce\x9a\xe6\x1a\x7c\x2a\xa2\xe8\x32\xff\x00" /* 39 */ \
    "\xdb\x48\x7c\x3f\x7c\x3f\x12\x06\x69\x27\x7b\x97\x8f\x8f\xcf\xff\x00" /* 40 */ \
    "\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa4\x15\x07\x5e\x16\x07\x5e\x78\x61\xdd\x1d\x69\xff\x00" /* 41 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x7c\x3f\x7c\x3f\xe7\x10\x7c\x3f\x5b\x19\x5a\x5b\xff\xff\x0e\x74\xe7\xf0\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa8\xff\x00" /* 42 */ \
    "\xb5\xdb\x45\x7c\x3f\x7c\x3f\xe5\x45\xe7\x10\x7c\x3f\x7c\x3f\xb0\xe5\xf0\x7c\x3f\x7c\x3f\x13\xca\x5a\xe5\x58\x94\x24\x56\x07\x8d\x1c\x05\xde\xff\x00" /* 43 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\xac\x27\x7b\x54\xe6\x38\x80\xe5\xa1\xff\x00" /* 44 */ \
    "\x0e\x8a\x27\x7b\xfd\x7c\x3f\x7c\x3f\x0e\x35\x27\x7b\x97\x5a\x35\xcf\x64\x0e\x73\x27\x7b\xe4\x2a\x0e\x68\x27\x7b\xff\x00" /* 45 */ \
    "\xb2\x5f\x7c\x3f\x7c\x3f\xe8\x32\x13\x5d\x5a\x56\x18\x7c\x3f\x7c\x3f\x68\x61\x19\x5a\x5b\x4d\xfe\x12\x34\x18\x27\x7b\x97\x58\x1a\xcf\xff\x00" /* 46 */ \
    "\xe5\x90\x58\x5a\xdb\x20\x62\x5b\x13\x5d\x5a\x56\x4d\xfe\x0e\x8a\x27\x7b\x96\x5d\xcd\x5d\x43\x7c\x3f\x5a\xe6\x32\xa2\xe8\xff\x00" /* 47 */ \
    "\x5b\xc0\xfa\x64\x5b\x96\x5a\xce\x66\xc0\x8a\x61\x9d\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x5c\xd8\x4e\x1d\xff\x00" /* 48 */ \
    "\x12\x6d\x8f\x27\x7b\x88\xe3\x78\x7c\x3f\x7c\x3f\x88\xe6\x60\x7c\x3f\x7c\x3f\x78\x68\x79\x14\x7c\x3f\x7c\x3f\x12\x6d\x7f\x27\x7b\x79\x1d\x12\xff\x00" /* 49 */ \
    "\x88\xdb\x97\x1d\x1d\x7c\x2a\x5d\x57\x0c\x7c\x3f\x88\x8a\x6f\x88\x82\x67\xff\x00" /* 50 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x45\x09\xda\x56\x49\xce\x6e\xda\x56\xa5\xff\x00" /* 51 */ \
    "\xe8\x32\x13\x59\x59\xe5\x4c\xe5\x5e\x8f\x7c\x3f\x7c\x3f\xce\x5f\xa0\x3c\x50\x45\x9e\xe5\x9e\x5e\x8f\x7c\x3f\x7c\x3f\xcf\x4d\xe5\x9e\xff\x00" /* 52 */ \
    "\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x12\x6a\x8f\x27\x7b\xe3\x78\x13\x5a\xe6\x60\x15\x5a\x12\x6a\x7f\x14\x0f\x5a\x27\x7b\xff\x00" /* 53 */ \
    "\x45\x7c\x3f\xac\xaa\xe5\x9e\x5e\xe5\xd6\x5c\x65\x59\xce\x5b\xa2\x13\x5a\x5c\x51\x3b\x5d\x21\xdd\x2c\x5a\xb9\x95\x52\xb9\xff\x00" /* 54 */ \
    "\x94\xb6\xbb\xcf\xce\xc9\xbf\xd2\xbf\xbd\x88\xbc\xbb\xce\x7c\x2a\xbe\xbf\xc6\x7a\xbd\x94\xb6\xbd\xc9\xc7\xc7\xbb\xc8\xbe\xff\x00" /* 55 */ \
    "\x27\x7b\xe4\x34\x0e\x65\x27\x7b\xda\x56\x5a\xcf\x61\x5d\x37\x88\x94\x61\xce\x7c\x3f\x78\x60\x0e\x86\xda\x4e\xc0\x15\x59\xff\x00" /* 56 */ \
    "\x54\xe5\x46\x42\x5a\x5a\xb5\xdb\x45\x7c\x3f\x7c\x3f\x7c\x2a\xe7\x11\x7c\x3f\x7c\x3f\x16\x7c\x3f\x7c\x3f\x8b\x8e\x8b\x7e\xa0\xa6\xcf\x52\xff\x00" /* 57 */ \
    "\xe7\x10\x7c\x3f\x7c\x3f\x98\xe5\xf0\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x8b\x6e\xa0\xa0\x3c\x54\x1d\xff\x00" /* 58 */ \
    "\x14\x7c\x3f\x7c\x3f\x0e\x9a\x27\x7b\x0e\x98\x27\x7b\x14\x74\x5a\x13\x5d\x5a\x12\x5b\x9d\x27\x7b\x1d\x0e\x86\x27\x7b\xe4\x1f\xff\x00" /* 59 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x45\x82\x15\x67\x5c\x2b\x45\x2b\x45\x2b\xff\x00" /* 60 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa4\x15\x8e\x5a\x68\x61\x27\x7b\xff\x00" /* 61 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x7c\x3f\x7c\x3f\x12\x72\x72\x27\x7b\xdb\x55\x5b\x1a\xce\xaf\xe6\x32\xa2\xe8\x32\xff\x00" /* 62 */ \
    "\xe3\xa6\x54\xb8\x13\x7c\x3f\x5c\x8e\x59\x94\x83\x5e\x45\x5b\xea\x42\x5a\x5a\xb7\xdb\x47\xa0\x5b\x60\x88\xe4\x00\x7c\x3f\x5e\xff\x00" /* 63 */ \
    "\x13\x06\x5b\x7c\x2a\xe7\xd6\x6e\x7c\x2a\x88\x8a\x5f\xa1\x3c\x52\xff\x00" /* 64 */ \
    "\x13\x5e\x5a\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\x98\x27\x7b\x88\xfb\x7c\x3f\x7c\x3f\x97\xff\x00" /* 65 */ \
    "\xe3\xe0\x7c\x3f\x7c\x3f\x98\xe3\xf8\x7c\x3f\x7c\x3f\x68\x61\xe7\xf0\x7c\x3f\x7c\x3f\x0e\x74\x26\xe7\x10\x7c\x3f\x7c\x3f\x98\xe5\x18\x7c\x3f\x7c\x3f\xff\xfe\xff\x00" /* 66 */ \
    "\x42\x5a\x5a\x45\x5b\x7c\x3f\xb8\xdb\x48\x5d\x5a\x7c\x2a\x13\x97\x6b\x56\x4d\xfe\xff\x00" /* 67 */ \
    "\x12\x63\x8f\x27\x7b\x7c\x2a\xe3\x77\xce\x7c\x2a\xe6\x5f\xd0\x7c\x2a\x0e\x7f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x27\x7b\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x27\x81\xff\x00" /* 68 */ \
    "\x14\x15\x5c\x12\x5b\x7f\x27\x7b\x0a\x5d\x27\x7b\x14\x7c\x3f\x7c\x3f\x12\x5b\x7f\x27\x7b\x0a\x5b\x27\x7b\x0e\xa1\x8c\x2c\x18\xff\x00" /* 69 */ \
    "\x74\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\xe7\xee\x7c\x3f\x7c\x3f\x8d\x23\x0e\xa8\x27\x7b\xcc\x7c\x3f\xe7\xee\x7c\x3f\x7c\x3f\x12\x5c\x97\x27\x7b\xe5\xff\x00" /* 70 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x79\x78\x61\xdd\x20\x7c\x2a\x78\x5d\xff\x00" /* 71 */ \
    "\xc2\x5e\x5b\x5a\x5a\xc2\x7c\x3f\x5c\x9b\x5a\x42\x7c\x3f\x62\x5a\x5a\xc2\x7c\x3f\x5c\x9b\x5a\x42\x7c\x3f\x62\x5a\x5a\x20\x5f\x7c\x3f\x5f\xff\x00" /* 72 */ \
    "\x12\x48\x58\x27\x6d\x97\x07\x38\xce\xac\x12\x6d\x8f\x27\x7b\x88\xe3\x78\x7c\x3f\x7c\x3f\x88\xe6\x60\x7c\x3f\x7c\x3f\x0e\x67\x27\x7b\xff\x00" /* 73 */ \
    "\x42\x5a\x5a\x5a\x5a\xb3\xdb\x43\x5f\x5a\x5a\x5a\x7c\x3f\x7c\x3f\x7c\x3f\x45\x5c\x45\x55\xff\x00" /* 74 */ \
    "\xb0\xb1\x78\x60\x88\xfd\x7c\x3f\x7c\x3f\x0e\xac\x27\x7b\x80\xe5\xb9\x5e\x80\x1f\xb9\x56\x88\xe6\x78\x7c\x3f\x7c\x3f\x54\x8d\x1a\xe8\xff\x00" /* 75 */ \
    "\x88\xbf\xd2\xbf\x5a\x88\xbd\xc9\xc7\x5a\x5a\xcc\xbc\x5a\x5a\xd1\xbc\x5a\x5a\x88\x9f\xb2\x9f\x7c\x2a\xa0\xc3\xc8\xbe\x7a\xff\x00" /* 76 */ \
    "\x0e\x72\x27\x7b\x0e\xae\x27\x7b\x45\x5c\x7c\x3f\x7c\x3f\x0a\x04\x15\x7c\x3f\x7c\x3f\x17\x7c\x3f\x7c\x3f\x43\x5b\x5a\x7c\x3f\x27\x68\x27\x62\xff\x00" /* 77 */ \
    "\x68\x61\x42\x5a\x5a\xe5\x56\x90\xe5\x87\xdb\x47\x7c\x3f\x7c\x3f\x9e\x9e\xaa\xaf\xe5\x46\x21\xa0\x5c\x7c\x3f\x7c\x3f\xb7\xb2\x27\x7b\xff\x00" /* 78 */ \
    "\x63\xcf\x65\x0e\x63\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\x54\x45\x57\x12\x5a\xe9\x27\x7b\x97\xe9\x5a\xcf\x69\xdb\x20\x78\x5b\x19\xff\x00" /* 79 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x5d\xb0\x52\x12\x58\x58\x27\x7b\xcc\x7c\x3f\xe6\x32\xa2\xe8\x1a\xff\x00" /* 80 */ \
    "\x43\x5f\x5a\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x56\x18\x7c\x3f\x7c\x3f\x13\x38\x5a\x19\x7c\x3f\x7c\x3f\x15\x5a\x5b\xe1\xd1\x5b\x5d\x4d\xb1\x56\x4d\xff\x00" /* 81 */ \
    "\x18\x6c\x5b\x13\xf8\x5e\x06\xa1\xa1\x5e\x7c\x3f\xe2\x9e\x59\xa1\xa1\x3c\x4e\xff\x00" /* 82 */ \
    "\xe6\x60\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x12\x6d\x7f\x27\x7b\x68\x61\x8d\x1a\xe5\x2a\x27\x6d\xcc\x6c\x12\x5b\x5c\x15\x5a\x62\x13\xff\x00" /* 83 */ \
    "\x12\x62\x8f\x27\x7b\xe3\xf6\x7c\x3f\x7c\x3f\xe6\xde\x7c\x3f\x7c\x3f\x12\x70\x8f\x27\x7b\xe3\xf6\x7c\x3f\x7c\x3f\xe6\xde\x7c\x3f\x7c\x3f\x12\x7b\x8f\xff\x00" /* 84 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x55\x61\x79\xe5\x90\x5b\x5b\xdb\x20\xc5\x5a\xff\x00" /* 85 */ \
    "\xe7\x10\x7c\x3f\x7c\x3f\xb0\xe5\x58\x13\x7c\x3f\x7c\x3f\x07\x8f\x7c\x3f\x7c\x3f\x05\x3c\x53\x1d\xff\x00" /* 86 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x61\x88\x21\x60\x1e\x5d\x1e\x26\x88\xff\x00" /* 87 */ \
    "\xe7\x10\x7c\x3f\x7c\x3f\x19\x5a\x5b\xb1\xfe\xff\xe7\xf0\xff\x00" /* 88 */ \
    "\x3a\xcd\x71\xda\x56\x5d\xcc\x6c\x0e\x37\x19\x5a\x5b\xe7\x90\x7c\x3f\x7c\x3f\x5d\x51\x88\xe5\x68\x7c\x3f\x7c\x3f\x27\x7b\xe6\x22\x5f\xff\x00" /* 89 */ \
    "\xff\xb8\x14\x9f\xb3\x12\x5b\x64\xda\x1e\x4a\x27\x7b\x8d\x1a\xe8\x1a\x19\x7c\x3f\x7c\x3f\x80\xdb\xd7\x5d\xa7\xaa\xce\x78\x13\xff\x00" /* 90 */ \
    "\x88\x1a\x60\x80\x5a\x7c\x3f\x88\xdd\x60\x6d\x5a\x7c\x3f\x88\xdb\x98\x6d\x5a\xa3\x6b\xcf\x45\xea\xff\x00" /* 91 */ \
    "\x13\x9a\x5c\xe7\x18\x7c\x3f\x7c\x3f\xe5\x51\x0e\x78\x06\xda\x4e\x6d\x8c\x1e\x50\x2a\x04\x3c\x4f\x1d\xff\x00" /* 92 */ \
    "\x12\x59\x59\x27\x7b\x7c\x2a\x68\x79\xe8\x1a\x19\x5a\x5b\xe5\x4f\x13\x42\x5d\x4d\x00\x79\x61\xcf\x5e\xff\x00" /* 93 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\xfe\x5d\x27\x81\x0e\xff\x00" /* 94 */ \
    "\x42\x5a\x5a\xb9\xdb\x49\x7c\x3f\x5a\xe5\x49\x0e\x74\xe7\xf0\x5a\x5a\x27\x7b\x14\x5b\x5a\x13\xa1\x5b\xe7\xe0\x7e\x5a\x42\xff\x00" /* 95 */ \
    "\x12\x59\x59\x27\x7b\x97\x5b\x5a\xce\x7c\x2a\x12\x63\x8f\x27\x7b\x88\xe3\xff\x00" /* 96 */ \
    "\x78\xe6\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\xe8\x32\xfa\x7c\x3f\x7c\x3f\x88\xfc\x5a\x5b\xfa\x7c\x3f\x7c\x3f\x88\xfc\x5b\x5b\xfa\x7c\x3f\x7c\x3f\x88\xfc\x5c\xff\x00" /* 97 */ \
    "\x0e\xa8\x27\x7b\xcd\x74\x43\x7c\x3f\x7c\x3f\xe5\x78\x7c\x3f\x7c\x3f\x0e\x98\x27\x7b\x21\x60\x7c\x3f\x7c\x3f\x59\x59\x0e\xa9\x27\x7b\xcd\x5d\xff\x00" /* 98 */ \
    "\x88\x20\x60\x5c\x5b\x5a\x45\x7c\x2a\x78\x12\x7c\x3f\x7c\x3f\xe8\x32\x8d\x2c\x0e\x74\x27\x7b\x78\x61\x79\x0e\xa8\x13\x7a\x5a\x14\xff\x00" /* 99 */ \
    "\x42\x5a\x5a\xb7\xdb\x47\x62\x5b\x13\x74\x5b\xe7\x10\x7c\x3f\x7c\x3f\xe5\x58\xe4\x10\x7c\x3f\x7c\x3f\x06\x8c\x20\x04\x3c\x54\x45\x5b\xff\x00" /* 100 */ \
    "\xb8\xdd\x48\x5d\xe8\x1a\x19\x5a\x5c\x80\x94\x5f\xcf\x7c\xe8\x32\x0d\xde\xe5\x69\x21\x61\x7c\x3f\x7c\x3f\x9d\x9d\xe5\x61\x21\xff\x00" /* 101 */ \
    "\x42\x5a\x5a\xb5\xdd\x45\x5d\xad\xe7\xd1\x6d\x0b\xdd\xda\x8e\x7c\x3f\xa0\x3c\x54\xff\x00" /* 102 */ \
    "\x27\x7b\xda\x54\x6f\xcf\x76\x0e\x63\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\x93\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\x93\x14\x7c\x3f\x7c\x3f\x27\x7b\x0e\xff\x00" /* 103 */ \
    "\xe5\x51\x8d\x1a\x19\x5b\x5b\xe4\x5f\x19\x7c\x3f\x7c\x3f\x5d\x58\x13\xf3\x5c\x5d\x28\xa9\xa1\x95\x53\xce\x62\xe4\x6f\x8c\x2a\xff\x00" /* 104 */ \
    "\xda\x98\x5a\x5a\xb4\xcf\x64\x20\x60\x5a\x5a\xa7\x0a\xb4\x45\x5d\x7c\x2a\x56\x8d\x59\x04\x12\x62\x5a\x05\x12\xda\x5a\x05\xff\x00" /* 105 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x12\x6a\x8f\x27\x7b\xe3\x78\x2b\x5a\xe6\xff\x00" /* 106 */ \
    "\xfc\x5b\x5b\xe4\xe0\x7c\x3f\x7c\x3f\x88\xfc\x5c\x5b\xfa\x7c\x3f\x7c\x3f\x96\x89\xcf\x64\xfa\x7c\x3f\x7c\x3f\x96\xc6\xcf\x5d\x43\x7c\x3f\x7c\x3f\x0e\xff\x00" /* 107 */ \
    "\x8d\x50\x13\xef\x5b\xe4\xf6\x7c\x3f\x7c\x3f\x80\xe2\x76\xa0\x3c\x50\xaa\x12\x8e\x5a\xaa\x25\xff\x00" /* 108 */ \
    "\x0e\x8c\x0a\x4a\xe0\x3a\x27\x7b\x65\x1a\xce\x9d\x8d\x35\xe8\x35\x18\xdd\x5a\xe7\x18\x7c\x3f\x7c\x3f\xa0\x56\xff\xff\x68\x68\xff\x00" /* 109 */ \
    "\x56\xe7\x11\x7c\x3f\x7c\x3f\x19\x5a\x5b\x13\x5d\x5a\x4d\xfe\x12\x15\x65\x27\x7b\x96\xa6\xce\xa1\xff\x00" /* 110 */ \
    "\x12\x7b\x8f\x27\x7b\xe6\x60\x7c\x3f\x7c\x3f\xe3\x78\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\x5d\x5c\x27\x81\x97\x69\x4a\xcf\xff\x00" /* 111 */ \
    "\xb7\xdb\x47\x60\x5b\x79\x60\x68\x68\x79\x61\x13\xfc\x5c\xe7\x10\x7c\x3f\x7c\x3f\xe5\x58\x42\x5d\x5a\x7c\x2a\x06\x2a\x22\x2a\x22\xff\x00" /* 112 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x7c\x2a\x97\xfb\x58\xce\x64\x97\x5a\xa5\xce\xff\x00" /* 113 */ \
    "\x13\x8a\x6f\xe4\x81\x8c\x80\x7c\x3f\x5b\xe2\x81\x9d\x3c\x4f\x1d\xff\x00" /* 114 */ \
    "\xfc\x5c\x5b\x12\x5a\x97\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\xe5\x32\xad\x12\x7c\x3f\x7c\x3f\x27\x89\x12\x7c\x3f\x7c\x3f\x8c\x59\x80\xe4\x77\x27\xff\x00" /* 115 */ \
    "\xb8\xdd\x48\x7c\x3f\x78\xaa\xad\xab\x13\xe7\x5b\x15\x7d\x5a\x88\xe4\xbe\x7c\x88\x8c\x80\x5b\x5a\x88\x8a\x7a\x9d\x3c\x4b\xff\x00" /* 116 */ \
    "\x88\xe8\x78\x7c\x3f\x7c\x3f\x12\x6d\x7f\x27\x7b\x1d\x88\xfb\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\xe3\x5e\x12\x59\x59\x13\x8e\x6c\x27\x7b\x97\xff\x00" /* 117 */ \
    "\x19\x5a\x5b\xe7\x10\x7c\x3f\x7c\x3f\x13\x60\x5a\x4d\xfe\x12\x86\x86\x27\x7b\x97\x27\x67\xce\xb5\xe6\x22\xa2\xe8\x32\xff\x00" /* 118 */ \
    "\xe5\x58\xdd\x21\x74\x7c\x2a\x13\x36\x60\x88\x8a\x5f\x86\x7c\x3f\xa1\x3c\x52\xff\x00" /* 119 */ \
    "\x42\x5a\x5a\xb7\xe5\x4f\xdb\x20\x7c\x3f\x7c\x3f\x19\x5a\x5b\x56\xff\xff\x0e\xa8\x13\x69\x5a\x14\x55\x5b\xea\x27\x7b\xcc\x61\xff\x00" /* 120 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x7c\x3f\x88\x20\xde\x7c\x3f\x7c\x3f\x7c\x3f\x56\xaa\xad\x12\x26\x05\x27\x7b\x97\xed\x73\xcf\x5f\xff\x00" /* 121 */ \
    "\x8f\x27\x7b\x88\xe3\x78\x7c\x3f\x7c\x3f\x88\xe6\x60\x7c\x3f\x7c\x3f\x12\x6a\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x12\x62\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\xff\x00" /* 122 */ \
    "\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x70\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\xa4\x15\xda\x5a\x68\x61\x27\x7b\xff\x00" /* 123 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\xb8\x60\x79\x19\x5a\x5b\xdb\x20\xff\x00" /* 124 */ \
    "\xe5\x4e\x07\xef\x98\xe6\xf0\x7c\x3f\x7c\x3f\x19\x5a\x5b\xb1\xe7\x10\x7c\x3f\x7c\x3f\xff\xff\x0e\x74\xe7\xf0\x7c\x3f\x7c\x3f\x27\x7b\x12\x5d\xff\x00" /* 125 */ \
    "\x5a\x87\x83\x7d\x8c\x89\x8d\x89\x80\x8e\x7c\x3f\x7c\x3f\xc8\x7d\x89\x87\x5a\xff\x00" /* 126 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x7c\x2a\x5d\x27\x81\x0e\xa6\x27\x7b\xff\x00" /* 127 */ \
    "\x0e\x89\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x68\x61\x14\x2d\x5c\x0e\x74\x27\x7b\x45\x75\xff\x00" /* 128 */ \
    "\xf0\x7c\x3f\x7c\x3f\xb3\x27\x7b\x12\x5c\x9c\x8d\x23\xf3\x27\x7b\x0e\x9a\xe7\xf0\x5d\x5b\x13\x7c\x3f\x7c\x3f\x27\x7b\x12\x5b\xb1\xe5\xff\x00" /* 129 */ \
    "\x26\xe5\x4c\x07\x5c\x3a\xda\x4e\x7c\x3f\x1d\xe7\xf0\x7c\x3f\x7c\x3f\x12\x5b\x9d\x26\x1d\x0e\x9c\x8d\x23\xf3\x26\x1d\xff\x00" /* 130 */ \
    "\x56\x06\x8c\x32\x3c\x55\x88\x7c\x2a\x12\x5b\x54\x27\x7b\x64\x1a\x85\x59\x88\x1f\x90\x7c\x3f\x7c\x3f\x13\x7c\x3f\x62\xab\xb0\x78\x4d\xff\x00" /* 131 */ \
    "\xb9\xb8\xbb\xf7\xf6\xba\xb0\xb1\xaf\x60\x78\x12\x5a\x9d\x27\x7b\x88\xe3\x68\x7c\x3f\x5d\x12\x5b\x9d\x8d\x23\x27\x7b\x12\xff\x00" /* 132 */ \
    "\x19\x7c\x3f\x7c\x3f\x13\x3f\x91\xdc\x1f\x2a\x0a\x7c\x3f\x88\x5a\x5f\x2c\x22\xa1\x3c\x52\xff\x00" /* 133 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x1d\x27\x5f\xba\x78\x60\x54\x27\x6c\xe5\xff\x00" /* 134 */ \
    "\x9a\xbd\xce\xce\xd3\x7a\xc8\xcf\xc6\x67\x64\xbd\xc9\xca\xd3\x7a\x89\xbb\x7a\x7f\x8a\x7a\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x88\x9d\xa9\xff\x00" /* 135 */ \
    "\xe5\x32\x29\x97\x08\x38\xce\x76\x97\x5a\xa5\xce\x7a\xda\x56\x6b\xce\x92\xda\x56\x6c\xce\x8d\x88\x59\x88\x7c\x3f\x7c\x3f\x29\xff\x00" /* 136 */ \
    "\x5c\x0b\x7c\x3f\x54\xe5\x46\x16\x7c\x3f\x7c\x3f\xb2\x51\x2a\x2d\x22\xaa\x45\x5b\x7c\x3f\xa6\xa6\xa4\xcf\xff\x00" /* 137 */ \
    "\xad\x15\x7c\x3f\x7c\x3f\x13\x9e\x5c\xab\x88\xfa\x61\x5b\x8a\x61\x9d\x3c\x55\xb3\xb5\x9d\xa5\xce\xff\x00" /* 138 */ \
    "\x18\xbe\x5a\x13\xe3\x5b\xdb\x8e\x7c\x3f\x7c\x3f\xa0\xa0\x3c\x52\x42\x5a\x5a\xb8\xa6\xa6\xb7\x95\x4f\xcf\x6a\xdb\x47\x6b\x5b\xff\x00" /* 139 */ \
    "\xbd\xc9\xbe\xbf\xb5\x91\x86\x93\xb7\x7b\x97\x7c\xaa\xbb\xcc\xbb\xbe\xc9\xd2\xc9\xc8\x7c\x7a\xce\xc2\xbf\xc8\x7c\x2a\xc0\xff\x00" /* 140 */ \
    "\x27\x7b\xdb\x54\x72\x5e\xcf\x7c\x3f\x12\x5a\xeb\x27\x6a\x97\x5a\xeb\xce\xff\x00" /* 141 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\x79\xb5\xb2\x44\xff\x00" /* 142 */ \
    "\x12\x7e\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x61\x14\x7c\x3f\x7c\x3f\x42\x6d\x5a\x0e\xff\x00" /* 143 */ \
    "\x42\x5a\x5a\x56\x68\x79\xe5\x46\xdd\xc8\x5a\x5d\xb8\x15\x7e\x5a\x13\x7c\x3f\x7c\x3f\x85\x25\xda\x8a\xbe\x58\x62\x9d\x3c\x52\xff\x00" /* 144 */ \
    "\x7f\x27\x7b\x15\x5a\x6a\x68\x61\x12\x5a\xa4\x27\x7b\x18\xce\x5a\xe6\x70\x7c\x3f\x7c\x3f\xe3\x80\x7c\x3f\x7c\x3f\x27\x88\xe6\x22\xe8\xff\x00" /* 145 */ \
    "\x0e\x72\x7c\x3f\x7c\x3f\x27\x7b\x97\xaa\xad\xcf\x5c\x59\x3d\xff\x00" /* 146 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x20\x60\xff\x00" /* 147 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x1d\x13\x5a\x5c\x51\x4b\xec\x97\x5a\xff\x00" /* 148 */ \
    "\x5b\x42\x7c\x2a\x42\x5a\x5a\xb8\xab\xb1\xaa\x13\x83\x5d\xdb\x48\x7c\x3f\x7c\x3f\x42\x7c\x2a\xb9\x88\xe4\x5f\x88\x8a\x5e\xa0\x3c\x54\xff\x00" /* 149 */ \
    "\x12\x07\x38\x27\x7b\xdb\x54\xf0\x73\x7c\x2a\x12\x5a\xa3\x27\x7b\x7c\x2a\x12\x5a\xa2\x15\x59\x59\x27\x7b\xff\x00" /* 150 */ \
    "\x42\x5a\x5a\xb8\xdd\x48\x66\x15\x7c\x3f\x7c\x3f\xe5\xae\x81\xe5\x5a\x8d\x1c\xe3\x5a\xdd\x1d\x5c\xdb\x55\xe9\x5e\xd6\x4b\x45\xff\x00" /* 151 */ \
    "\x42\x5c\x5a\x45\x80\x13\x4b\x5a\xe7\x18\x8d\x5b\x1a\x67\x7c\x3f\xa1\x3a\x54\x20\xe0\x70\x5b\x5e\x1d\xff\x00" /* 152 */ \
    "\xe5\x50\x0e\xa8\x13\x81\x5a\x14\x7c\x3f\x7c\x3f\x27\x7b\xcc\x7c\x2a\x0e\xff\x00" /* 153 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\xab\x5b\x27\x81\xda\x56\x97\xce\x5f\x44\xff\x00" /* 154 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x14\xd7\x5a\x27\x81\xff\x00" /* 155 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x68\x61\x0e\x63\x14\x1b\x5b\x27\x7b\x0e\x8b\xff\x00" /* 156 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x8d\x50\x45\x10\x43\x5a\x5a\x43\x20\xff\x00" /* 157 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\x79\x19\x5a\x58\x18\x1f\x5b\x13\x67\xff\x00" /* 158 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x43\x7c\x3f\x7c\x3f\xf6\x97\x5a\xa5\xce\x67\x97\xff\x00" /* 159 */ \
    "\x06\xab\xe2\x1b\xda\x4b\x7c\x3f\xe2\x22\xb3\x04\x3c\x4d\x1d\xff\x00" /* 160 */ \
    "\xe3\xde\x7c\x3f\x7c\x3f\x0a\x5c\x40\x7b\xf6\xb2\x7f\x59\x58\xaa\xf7\x60\xb0\x8d\x1a\xe8\x1a\xdb\x20\x0f\x64\x19\x4a\x5e\x13\xff\x00" /* 161 */ \
    "\x12\x5a\x97\x14\x7c\x3f\x7c\x3f\x27\x7b\xcd\x5d\x43\xe1\x5a\xed\x14\x7c\x3f\x7c\x3f\x13\x5e\x5a\x0e\xff\x00" /* 162 */ \
    "\x42\x5b\x5a\x7c\x3f\xb7\xdb\x47\x5d\x5a\x0e\xff\x00" /* 163 */ \
    "\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0c\x7c\x3f\x27\x81\xda\x56\xa5\xcf\x9b\xff\x00" /* 164 */ \
    "\x0a\x6f\x0e\x8a\x27\x7b\x95\x1d\xcf\xbb\x19\x5a\x5b\x18\x7c\x3f\x7c\x3f\x5d\x4f\xff\xfe\x79\x61\xb7\xb9\xb8\xb4\xb3\xb5\xb2\xff\x00" /* 165 */ \
    "\x27\x7b\xe3\xf6\x7c\x3f\x7c\x3f\xe6\xde\x7c\x3f\x7c\x3f\x0e\x74\xe7\xee\x7c\x3f\x7c\x3f\x27\x7b\x0e\xa8\x13\x5d\x5a\xe7\xee\x3c\x5a\x27\x7b\xff\x00" /* 166 */ \
    "\x13\xba\x63\x7c\x2a\xe4\x71\xe3\x21\x8a\x6e\xa0\x9d\x7c\x3f\x7c\x3f\xdb\x55\x7c\x3f\x7c\x3f\xcc\x5e\xff\x00" /* 167 */ \
    "\x59\xa5\x27\x7b\x95\x90\x66\x5b\xcf\x5f\x1d\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\x12\x7b\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x14\xff\x00" /* 168 */ \
    "\xa8\x14\x7c\x3f\x7c\x3f\x27\x7b\xcc\x73\x12\x5b\x97\x14\xf8\x5a\x27\x7b\x0e\x98\x27\x7b\x0e\x63\x14\x83\x5b\x27\x7b\x0e\xa9\xff\x00" /* 169 */ \
    "\x17\x67\x5b\x18\x6a\x5b\x88\xdb\x8e\x7c\x3f\x7c\x3f\xa0\xa0\xa7\xcf\x50\xa3\x45\x5c\x27\x7a\x3c\x54\x42\x5a\x5a\xb2\xa3\x45\xff\x00" /* 170 */ \
    "\x12\x5b\x9d\x26\xcc\x7c\x3f\x12\x5c\x97\x26\xcc\x7c\x3f\xed\x68\x68\x79\x61\x12\x5a\xb1\x26\xab\xac\xff\x00" /* 171 */ \
    "\xe8\x32\x5f\x7c\x3f\x7c\x3f\xe8\x1a\x57\x4d\xff\x56\x88\xda\xc6\x6c\x6a\xcd\x41\xec\x09\x07\x68\x68\x68\x60\x79\x61\x70\x17\xff\x00" /* 172 */ \
    "\xcc\x61\x42\x5f\x5a\x0e\xa9\x45\x4f\x1d\x12\x5b\x9d\xe7\xf0\x7c\x3f\x7c\x3f\x8d\x23\x27\x7b\x12\x5c\x97\x27\x7b\xcc\x47\xed\xff\x00" /* 173 */ \
    "\x27\x7b\xe6\x60\x7c\x3f\x7c\x3f\xe3\x78\x7c\x3f\x7c\x3f\x78\xa9\xe8\x39\xe5\x78\x5d\x5a\x79\xdd\x45\x7b\x0e\xa4\xa1\xe8\x21\x27\x7b\xff\x00" /* 174 */ \
    "\x8f\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x61\x79\x19\x5a\x58\x18\xa4\x5b\x13\x67\xff\x00" /* 175 */ \
    "\x13\x5e\x5b\xdb\x8e\x7c\x3f\x7c\x3f\xa0\xa0\x3c\x52\x1d\xff\x00" /* 176 */ \
    "\x0e\x63\x27\x7b\x0e\x1a\x27\x6f\x80\xe4\xa1\x5c\x14\x7c\x3f\x5b\x96\x59\xce\x80\x14\x7c\x3f\x5b\x96\x58\xce\x79\x14\x7c\x3f\x5b\xff\x00" /* 177 */ \
    "\x13\xb4\x5c\x14\x7c\x3f\x7c\x3f\xe5\x44\xa7\xe4\xa0\x5a\xa7\xe4\xc0\x5a\xff\x00" /* 178 */ \
    "\x78\x60\x88\x20\xe0\x7c\x3f\x7c\x3f\x7c\x3f\x88\x21\xe0\x7c\x3f\x7c\x3f\x7c\x3f\x7c\x3f\xa0\x14\x7c\x3f\x7c\x3f\x12\x5b\x54\x27\x7b\x65\x50\xce\x7c\x3f\x0e\xff\x00" /* 179 */ \
    "\x27\x7b\xe5\x32\x0e\x9a\x14\x7c\x3f\x5b\x13\x91\x5a\x7c\x2a\x27\x7b\x14\x7c\x3f\x5c\x0e\x96\x13\x5d\x5a\x27\x7b\xe5\x32\x0e\x9a\xff\x00" /* 180 */ \
    "\x0e\x69\x27\x6a\xfc\x7c\x3f\x7c\x3f\x21\x60\x7c\x3f\x7c\x3f\x4a\x59\x20\x60\x7c\x3f\x7c\x3f\x5c\x12\x70\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\x0a\x76\x14\xff\x00" /* 181 */ \
    "\xe5\x89\xdd\x1e\x5c\xdb\x47\x7c\x3f\x7c\x3f\x13\x65\x5b\xe7\x10\xb6\x5b\xe5\x58\xb0\x07\x8d\xe0\xb4\x5b\x05\x3c\x52\x1d\xff\x00" /* 182 */ \
    "\x0e\x34\x27\x7b\xdb\x53\x63\x7e\xcf\x74\x42\x5a\x5a\xb2\x5f\x7c\x3f\x7c\x3f\x68\x68\x79\x61\xe5\x4a\x19\x5a\x5b\x13\x65\x5a\xff\x00" /* 183 */ \
    "\x68\x68\x79\x61\x14\x7c\x3f\x7c\x3f\xdb\x20\x7c\x3f\x7c\x3f\xe5\x58\x13\x7f\x5d\x06\x8c\x20\x5c\x4c\x04\x3c\x52\xff\x00" /* 184 */ \
    "\x27\x7b\xe3\x78\x7c\x3f\x7c\x3f\xe6\x60\x7c\x3f\x7c\x3f\x0e\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\xe5\x78\xa8\x5d\x12\x58\x59\x14\xb7\x5d\x27\x7b\xff\x00" /* 185 */ \
    "\x12\x7b\x7f\x14\x7c\x3f\x7c\x3f\x27\x7b\xb2\xb5\x27\x7b\xb2\xb5\x27\x7b\x68\x79\xe8\x60\x86\x5a\x8d\x59\x8d\x1a\x08\xcf\x57\xff\x00" /* 186 */ \
    "\x5a\xb9\xdd\x49\x5e\x68\x79\x21\x5e\x7c\x3f\x7c\x3f\x21\x9e\x5c\x7c\x3f\x7c\x3f\x0e\x89\x27\x7b\xe3\xf7\x58\x5b\xe5\x31\xdb\x1c\x9b\xff\x00" /* 187 */ \
    "\xb3\x13\x46\x5b\x18\x7c\x3f\x7c\x3f\x0e\x7c\x3f\x82\x7e\xa0\xda\x1e\x7c\x3f\x3c\x52\xff\x00" /* 188 */ \
    "\x85\x1d\xed\x0a\x7c\x3f\x5c\x1d\x88\xe4\x7e\x8c\x3a\x88\xe2\x7e\xa0\x3c\x4f\xff\x00" /* 189 */ \

uint8_t exactPatternStore[] = TLVSCAN_EXACT_STORE;
const uint8_t builtinExactPatternStore[] = TLVSCAN_EXACT_STORE;
const size_t exactPatternStoreSize = sizeof exactPatternStore;
uint8_t wildcardPatternStore[] = TLVSCAN_WILDCARD_STORE;
const uint8_t builtinWildcardPatternStore[] = TLVSCAN_WILDCARD_STORE;
const size_t wildcardPatternStoreSize = sizeof wildcardPatternStore;
static_assert(sizeof exactPatternStore == 36749);
static_assert(sizeof wildcardPatternStore == 5905);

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
    {SignatureKind::Boot, exactPatternStore + 782, 24, "FinSpray", RepairRoutine::DisinfectFinSpray, 0, 0x00}, /* 39 */ \
    {SignatureKind::Boot, exactPatternStore + 806, 13, "Form", RepairRoutine::DisinfectForm, 0, 0x00}, /* 40 */ \
    {SignatureKind::Boot, exactPatternStore + 819, 16, "Aircop", RepairRoutine::DisinfectAircop, 0, 0x00}, /* 41 */ \
    {SignatureKind::Boot, exactPatternStore + 835, 15, "AircopC", RepairRoutine::DisinfectAircop, 0, 0x00}, /* 42 */ \
    {SignatureKind::Boot, exactPatternStore + 850, 16, "AircopG", RepairRoutine::DisinfectAircop, 0, 0x00}, /* 43 */ \
    {SignatureKind::Boot, exactPatternStore + 866, 24, "Qrry", RepairRoutine::DisinfectAircop, 0, 0x00}, /* 44 */ \
    {SignatureKind::Boot, exactPatternStore + 890, 15, "PrScrBoo", RepairRoutine::DisinfectPrScrBoo, 0, 0x00}, /* 45 */ \
    {SignatureKind::Boot, exactPatternStore + 905, 24, "WXYC", RepairRoutine::DisinfectWxyc, 0, 0x00}, /* 46 */ \
    {SignatureKind::Boot, exactPatternStore + 929, 16, "Stoned.Michelnglo.ABCDF", RepairRoutine::DisinfectMichelangelo, 0, 0x01}, /* 47 */ \
    {SignatureKind::Boot, exactPatternStore + 945, 24, "Stoned.Michelnglo.E", RepairRoutine::DisinfectMichelangelo, 0, 0x01}, /* 48 */ \
    {SignatureKind::Boot, exactPatternStore + 969, 16, "Stoned.Michelnglo.G", RepairRoutine::DisinfectMichelangelo, 0, 0x01}, /* 49 */ \
    {SignatureKind::Boot, exactPatternStore + 985, 15, "DiskKill", RepairRoutine::DisinfectDiskKiller, 0, 0x01}, /* 50 */ \
    {SignatureKind::Boot, exactPatternStore + 1000, 24, "PingPong", RepairRoutine::DisinfectPingPong, 0, 0x00}, /* 51 */ \
    {SignatureKind::Boot, exactPatternStore + 1024, 16, "Stoned.Azusa", RepairRoutine::DisinfectAzusa, 0, 0x00}, /* 52 */ \
    {SignatureKind::Boot, exactPatternStore + 1040, 16, "Stoned.Empire.Monkey.A", RepairRoutine::DisinfectMonkey, 0, 0x00}, /* 53 */ \
    {SignatureKind::Boot, exactPatternStore + 1056, 16, "Stoned.Empire.Monkey.B", RepairRoutine::DisinfectMonkey, 0, 0x00}, /* 54 */ \
    {SignatureKind::Boot, exactPatternStore + 1072, 24, "WW2048", RepairRoutine::DisinfectWw2048Boot, 0, 0x00}, /* 55 */ \
    {SignatureKind::Boot, exactPatternStore + 1096, 16, "Brasil", RepairRoutine::None, 0, 0x00}, /* 56 */ \
    {SignatureKind::Boot, exactPatternStore + 1112, 14, "Tequila(MBR)", RepairRoutine::None, 0, 0x01}, /* 57 */ \
    {SignatureKind::Boot, exactPatternStore + 1126, 14, "DiskKiller-2", RepairRoutine::None, 0, 0x01}, /* 58 */ \
    {SignatureKind::Boot, exactPatternStore + 1140, 24, "DiskKiller-3", RepairRoutine::None, 0, 0x01}, /* 59 */ \
    {SignatureKind::Boot, exactPatternStore + 1164, 16, "DiskKiller-4", RepairRoutine::None, 0, 0x01}, /* 60 */ \
    {SignatureKind::Boot, exactPatternStore + 1180, 24, "RIPPER-1", RepairRoutine::None, 0, 0x01}, /* 61 */ \
    {SignatureKind::Boot, exactPatternStore + 1204, 14, "12-1", RepairRoutine::None, 0, 0x00}, /* 62 */ \
    {SignatureKind::Boot, exactPatternStore + 1218, 16, "2-1", RepairRoutine::None, 0, 0x00}, /* 63 */ \
    {SignatureKind::Boot, exactPatternStore + 1234, 23, "3NOP-1", RepairRoutine::None, 0, 0x00}, /* 64 */ \
    {SignatureKind::Boot, exactPatternStore + 1257, 24, "Ailbone-1", RepairRoutine::None, 0, 0x00}, /* 65 */ \
    {SignatureKind::Boot, exactPatternStore + 1281, 14, "Aircop-5", RepairRoutine::None, 0, 0x00}, /* 66 */ \
    {SignatureKind::Boot, exactPatternStore + 1295, 24, "Alar-1", RepairRoutine::None, 0, 0x00}, /* 67 */ \
    {SignatureKind::Boot, exactPatternStore + 1319, 24, "Alfa-1", RepairRoutine::None, 0, 0x00}, /* 68 */ \
    {SignatureKind::Boot, exactPatternStore + 1343, 16, "Anthrax-4", RepairRoutine::None, 0, 0x00}, /* 69 */ \
    {SignatureKind::Boot, exactPatternStore + 1359, 16, "Anti-22", RepairRoutine::None, 0, 0x00}, /* 70 */ \
    {SignatureKind::Boot, exactPatternStore + 1375, 24, "AntiMD-1", RepairRoutine::None, 0, 0x00}, /* 71 */ \
    {SignatureKind::Boot, exactPatternStore + 1399, 24, "AP-1", RepairRoutine::None, 0, 0x00}, /* 72 */ \
    {SignatureKind::Boot, exactPatternStore + 1423, 24, "April-3", RepairRoutine::None, 0, 0x00}, /* 73 */ \
    {SignatureKind::Boot, exactPatternStore + 1447, 24, "Aslf-1", RepairRoutine::None, 0, 0x00}, /* 74 */ \
    {SignatureKind::Boot, exactPatternStore + 1471, 20, "AT-11", RepairRoutine::None, 0, 0x00}, /* 75 */ \
    {SignatureKind::Boot, exactPatternStore + 1491, 24, "AUS1024B-1", RepairRoutine::None, 0, 0x00}, /* 76 */ \
    {SignatureKind::Boot, exactPatternStore + 1515, 16, "Autumnal-1", RepairRoutine::None, 0, 0x00}, /* 77 */ \
    {SignatureKind::Boot, exactPatternStore + 1531, 24, "Avatar-2", RepairRoutine::None, 0, 0x00}, /* 78 */ \
    {SignatureKind::Boot, exactPatternStore + 1555, 24, "AvatarBigBang-1", RepairRoutine::None, 0, 0x00}, /* 79 */ \
    {SignatureKind::Boot, exactPatternStore + 1579, 24, "Avenger-1", RepairRoutine::None, 0, 0x00}, /* 80 */ \
    {SignatureKind::Boot, exactPatternStore + 1603, 16, "Azusa-2", RepairRoutine::None, 0, 0x00}, /* 81 */ \
    {SignatureKind::Boot, exactPatternStore + 1619, 24, "B-2", RepairRoutine::None, 0, 0x00}, /* 82 */ \
    {SignatureKind::Boot, exactPatternStore + 1643, 24, "BadBrain-1", RepairRoutine::None, 0, 0x00}, /* 83 */ \
    {SignatureKind::Boot, exactPatternStore + 1667, 24, "Bhorse-2", RepairRoutine::None, 0, 0x00}, /* 84 */ \
    {SignatureKind::Boot, exactPatternStore + 1691, 24, "Bios-3", RepairRoutine::None, 0, 0x00}, /* 85 */ \
    {SignatureKind::Boot, exactPatternStore + 1715, 24, "BlackHack-1", RepairRoutine::None, 0, 0x00}, /* 86 */ \
    {SignatureKind::Boot, exactPatternStore + 1739, 24, "BNB-2", RepairRoutine::None, 0, 0x00}, /* 87 */ \
    {SignatureKind::Boot, exactPatternStore + 1763, 24, "BOO-1", RepairRoutine::None, 0, 0x00}, /* 88 */ \
    {SignatureKind::Boot, exactPatternStore + 1787, 24, "Boot-3", RepairRoutine::None, 0, 0x00}, /* 89 */ \
    {SignatureKind::Boot, exactPatternStore + 1811, 24, "Bootache-4", RepairRoutine::None, 0, 0x00}, /* 90 */ \
    {SignatureKind::Boot, exactPatternStore + 1835, 24, "BootCOM-1", RepairRoutine::None, 0, 0x00}, /* 91 */ \
    {SignatureKind::Boot, exactPatternStore + 1859, 24, "BootExe-1", RepairRoutine::None, 0, 0x00}, /* 92 */ \
    {SignatureKind::Boot, exactPatternStore + 1883, 24, "Born2Loose-1", RepairRoutine::None, 0, 0x00}, /* 93 */ \
    {SignatureKind::Boot, exactPatternStore + 1907, 24, "Bounty-1", RepairRoutine::None, 0, 0x00}, /* 94 */ \
    {SignatureKind::Boot, exactPatternStore + 1931, 24, "BR-2", RepairRoutine::None, 0, 0x00}, /* 95 */ \
    {SignatureKind::Boot, exactPatternStore + 1955, 16, "Brain-1", RepairRoutine::None, 0, 0x00}, /* 96 */ \
    {SignatureKind::Boot, exactPatternStore + 1971, 24, "Brasil-2", RepairRoutine::None, 0, 0x00}, /* 97 */ \
    {SignatureKind::Boot, exactPatternStore + 1995, 24, "Breaker-1", RepairRoutine::None, 0, 0x00}, /* 98 */ \
    {SignatureKind::Boot, exactPatternStore + 2019, 24, "Breakpoint-1", RepairRoutine::None, 0, 0x00}, /* 99 */ \
    {SignatureKind::Boot, exactPatternStore + 2043, 13, "Buddy-1", RepairRoutine::None, 0, 0x00}, /* 100 */ \
    {SignatureKind::Boot, exactPatternStore + 2056, 24, "Bug70-1", RepairRoutine::None, 0, 0x00}, /* 101 */ \
    {SignatureKind::Boot, exactPatternStore + 2080, 24, "Bupt-1", RepairRoutine::None, 0, 0x00}, /* 102 */ \
    {SignatureKind::Boot, exactPatternStore + 2104, 24, "Bye-2", RepairRoutine::None, 0, 0x00}, /* 103 */ \
    {SignatureKind::Boot, exactPatternStore + 2128, 24, "C-3", RepairRoutine::None, 0, 0x00}, /* 104 */ \
    {SignatureKind::Boot, exactPatternStore + 2152, 16, "CAZ-2", RepairRoutine::None, 0, 0x00}, /* 105 */ \
    {SignatureKind::Boot, exactPatternStore + 2168, 24, "Cekov-1", RepairRoutine::None, 0, 0x00}, /* 106 */ \
    {SignatureKind::Boot, exactPatternStore + 2192, 24, "Cha-2", RepairRoutine::None, 0, 0x00}, /* 107 */ \
    {SignatureKind::Boot, exactPatternStore + 2216, 24, "Chan-1", RepairRoutine::None, 0, 0x00}, /* 108 */ \
    {SignatureKind::Boot, exactPatternStore + 2240, 24, "Chick-1", RepairRoutine::None, 0, 0x00}, /* 109 */ \
    {SignatureKind::Boot, exactPatternStore + 2264, 24, "Chlor-1", RepairRoutine::None, 0, 0x00}, /* 110 */ \
    {SignatureKind::Boot, exactPatternStore + 2288, 24, "Chloride-1", RepairRoutine::None, 0, 0x00}, /* 111 */ \
    {SignatureKind::Boot, exactPatternStore + 2312, 24, "Civil-2", RepairRoutine::None, 0, 0x00}, /* 112 */ \
    {SignatureKind::Boot, exactPatternStore + 2336, 24, "Clock-1", RepairRoutine::None, 0, 0x00}, /* 113 */ \
    {SignatureKind::Boot, exactPatternStore + 2360, 24, "CMOS-3", RepairRoutine::None, 0, 0x00}, /* 114 */ \
    {SignatureKind::Boot, exactPatternStore + 2384, 24, "CMOS2-1", RepairRoutine::None, 0, 0x00}, /* 115 */ \
    {SignatureKind::Boot, exactPatternStore + 2408, 24, "Cmosboot-1", RepairRoutine::None, 0, 0x00}, /* 116 */ \
    {SignatureKind::Boot, exactPatternStore + 2432, 24, "CrazyBoot-1", RepairRoutine::None, 0, 0x00}, /* 117 */ \
    {SignatureKind::Boot, exactPatternStore + 2456, 24, "CriCri-1", RepairRoutine::None, 0, 0x00}, /* 118 */ \
    {SignatureKind::Boot, exactPatternStore + 2480, 24, "CriminalWW-2", RepairRoutine::None, 0, 0x00}, /* 119 */ \
    {SignatureKind::Boot, exactPatternStore + 2504, 24, "Crusade-3", RepairRoutine::None, 0, 0x00}, /* 120 */ \
    {SignatureKind::Boot, exactPatternStore + 2528, 24, "Crusher-3", RepairRoutine::None, 0, 0x00}, /* 121 */ \
    {SignatureKind::Boot, exactPatternStore + 2552, 19, "Dacuma-1", RepairRoutine::None, 0, 0x00}, /* 122 */ \
    {SignatureKind::Boot, exactPatternStore + 2571, 24, "Daemaen-1", RepairRoutine::None, 0, 0x00}, /* 123 */ \
    {SignatureKind::Boot, exactPatternStore + 2595, 24, "Dagger-1", RepairRoutine::None, 0, 0x00}, /* 124 */ \
    {SignatureKind::File, exactPatternStore + 2619, 16, "Icelandic I", RepairRoutine::DisinfectIcelandic1, 0, 0x00}, /* 125 */ \
    {SignatureKind::File, exactPatternStore + 2635, 14, "Icelandic II", RepairRoutine::DisinfectIcelandic2, 0, 0x00}, /* 126 */ \
    {SignatureKind::File, exactPatternStore + 2649, 15, "Icelandic III", RepairRoutine::DisinfectIcelandic3, 0, 0x00}, /* 127 */ \
    {SignatureKind::File, exactPatternStore + 2664, 16, "MIX1", RepairRoutine::DisinfectMix1, 0, 0x00}, /* 128 */ \
    {SignatureKind::File, exactPatternStore + 2680, 16, "MIX1-B", RepairRoutine::DisinfectMix1B, 0, 0x00}, /* 129 */ \
    {SignatureKind::File, exactPatternStore + 2696, 16, "Vienna 1", RepairRoutine::DisinfectVienna1, 0, 0x00}, /* 130 */ \
    {SignatureKind::File, exactPatternStore + 2712, 16, "Vienna 2-2", RepairRoutine::DisinfectVienna22, 0, 0x00}, /* 131 */ \
    {SignatureKind::File, exactPatternStore + 2728, 14, "Vienna 2-1", RepairRoutine::DisinfectVienna21, 0, 0x00}, /* 132 */ \
    {SignatureKind::File, exactPatternStore + 2742, 24, "Vienna 3", RepairRoutine::DisinfectVienna21, 0, 0x00}, /* 133 */ \
    {SignatureKind::File, exactPatternStore + 2766, 24, "GhostBalls", RepairRoutine::DisinfectGhostBalls, 0, 0x00}, /* 134 */ \
    {SignatureKind::File, exactPatternStore + 2790, 14, "Vienna 4", RepairRoutine::DisinfectVienna4, 0, 0x00}, /* 135 */ \
    {SignatureKind::File, exactPatternStore + 2804, 16, "Vienna 5", RepairRoutine::DisinfectVienna1, 0, 0x00}, /* 136 */ \
    {SignatureKind::File, exactPatternStore + 2820, 16, "Vienna 6", RepairRoutine::DisinfectVienna6, 0, 0x00}, /* 137 */ \
    {SignatureKind::File, exactPatternStore + 2836, 24, "DataCrime 1280", RepairRoutine::DisinfectDataCrime1280, 0, 0x01}, /* 138 */ \
    {SignatureKind::File, exactPatternStore + 2860, 16, "16850", RepairRoutine::None, 0, 0x00}, /* 139 */ \
    {SignatureKind::File, exactPatternStore + 2876, 12, "DataCrime 1168", RepairRoutine::DisinfectDataCrime1168, 0, 0x01}, /* 140 */ \
    {SignatureKind::File, exactPatternStore + 2888, 24, "CivilWar.Buttrfly", RepairRoutine::DisinfectButterfly, 0, 0x00}, /* 141 */ \
    {SignatureKind::File, exactPatternStore + 2912, 16, "Butterfly", RepairRoutine::DisinfectButterfly, 0, 0x00}, /* 142 */ \
    {SignatureKind::File, exactPatternStore + 2928, 16, "1701/1704 Cascade - Version B", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 143 */ \
    {SignatureKind::File, exactPatternStore + 2944, 14, "1701/Cascade  - Version A", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 144 */ \
    {SignatureKind::File, exactPatternStore + 2958, 24, "1704/Cascade  - Version A", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 145 */ \
    {SignatureKind::File, exactPatternStore + 2982, 16, "1704/Cascade - Format", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 146 */ \
    {SignatureKind::File, exactPatternStore + 2998, 24, "1701/1704 Cascade Related", RepairRoutine::DisinfectCascade, 0, 0x00}, /* 147 */ \
    {SignatureKind::File, exactPatternStore + 3022, 16, "DataCrime II", RepairRoutine::DisinfectDataCrime2, 0, 0x01}, /* 148 */ \
    {SignatureKind::File, exactPatternStore + 3038, 16, "Datacrime-IIB", RepairRoutine::DisinfectDataCrime2, 0, 0x01}, /* 149 */ \
    {SignatureKind::File, exactPatternStore + 3054, 15, "FuManchu", RepairRoutine::DisinfectFuManchu, 0, 0x00}, /* 150 */ \
    {SignatureKind::File, exactPatternStore + 3069, 14, "Jerusalem-Family (1)", RepairRoutine::DisinfectJerusalem, 0, 0x01}, /* 151 */ \
    {SignatureKind::File, exactPatternStore + 3083, 24, "Jerusalem-Family (2)", RepairRoutine::DisinfectJerusalem, 0, 0x01}, /* 152 */ \
    {SignatureKind::File, exactPatternStore + 3107, 16, "Jerusalem - Puerto", RepairRoutine::DisinfectJerusalem, 0, 0x01}, /* 153 */ \
    {SignatureKind::File, exactPatternStore + 3123, 14, "Sunday", RepairRoutine::DisinfectSunday, 0, 0x00}, /* 154 */ \
    {SignatureKind::File, exactPatternStore + 3137, 14, "4096 (4K)", RepairRoutine::Disinfect4096, 0, 0x01}, /* 155 */ \
    {SignatureKind::File, exactPatternStore + 3151, 24, "WW2048(exe)", RepairRoutine::DisinfectWw2048, 0, 0x00}, /* 156 */ \
    {SignatureKind::File, exactPatternStore + 3175, 24, "WW2048(com)", RepairRoutine::DisinfectWw2048, 0, 0x00}, /* 157 */ \
    {SignatureKind::File, exactPatternStore + 3199, 24, "Keypress", RepairRoutine::DisinfectKeypress, 0, 0x00}, /* 158 */ \
    {SignatureKind::File, exactPatternStore + 3223, 24, "Keypress.1232.C", RepairRoutine::DisinfectKeypress, 0, 0x00}, /* 159 */ \
    {SignatureKind::File, exactPatternStore + 3247, 16, "Keypress.1266", RepairRoutine::DisinfectKeypress, 0, 0x00}, /* 160 */ \
    {SignatureKind::File, exactPatternStore + 3263, 24, "Greencat.ABCD", RepairRoutine::DisinfectGreencat, 0, 0x00}, /* 161 */ \
    {SignatureKind::File, exactPatternStore + 3287, 16, "Quit-1992", RepairRoutine::RunDisinfectionString, 0, 0x02}, /* 162 */ \
    {SignatureKind::File, exactPatternStore + 3303, 16, "Carioca.A", RepairRoutine::RunDisinfectionString, 0, 0x06}, /* 163 */ \
    {SignatureKind::File, exactPatternStore + 3319, 15, "Grither", RepairRoutine::RunDisinfectionString, 0, 0x0A}, /* 164 */ \
    {SignatureKind::File, exactPatternStore + 3334, 16, "Npox.900", RepairRoutine::RunDisinfectionString, 0, 0x0C}, /* 165 */ \
    {SignatureKind::File, exactPatternStore + 3350, 14, "South African 1", RepairRoutine::RunDisinfectionString, 0, 0x10}, /* 166 */ \
    {SignatureKind::File, exactPatternStore + 3364, 16, "Typo", RepairRoutine::RunDisinfectionString, 0, 0x12}, /* 167 */ \
    {SignatureKind::File, exactPatternStore + 3380, 14, "Carioca.B", RepairRoutine::RunDisinfectionString, 0, 0x14}, /* 168 */ \
    {SignatureKind::File, exactPatternStore + 3394, 16, "Dark Avenger", RepairRoutine::None, 0, 0x01}, /* 169 */ \
    {SignatureKind::File, exactPatternStore + 3410, 16, "Maltese Amoeba(mem)", RepairRoutine::None, 0, 0x01}, /* 170 */ \
    {SignatureKind::File, exactPatternStore + 3426, 24, "EICAR-Test-File", RepairRoutine::None, 0, 0x00}, /* 171 */ \
    {SignatureKind::File, exactPatternStore + 3450, 14, "Dark_Avenger-1", RepairRoutine::None, 0, 0x01}, /* 172 */ \
    {SignatureKind::File, exactPatternStore + 3464, 16, "Dark_Avenger-2", RepairRoutine::None, 0, 0x01}, /* 173 */ \
    {SignatureKind::File, exactPatternStore + 3480, 15, "DarkAvenger-2", RepairRoutine::None, 0, 0x01}, /* 174 */ \
    {SignatureKind::File, exactPatternStore + 3495, 22, "DarkAvenger-3", RepairRoutine::None, 0, 0x01}, /* 175 */ \
    {SignatureKind::File, exactPatternStore + 3517, 17, "DarkAvenger-4", RepairRoutine::None, 0, 0x01}, /* 176 */ \
    {SignatureKind::File, exactPatternStore + 3534, 24, "DarkAvenger-5", RepairRoutine::None, 0, 0x01}, /* 177 */ \
    {SignatureKind::File, exactPatternStore + 3558, 24, "DarkAvenger-6", RepairRoutine::None, 0, 0x01}, /* 178 */ \
    {SignatureKind::File, exactPatternStore + 3582, 15, "Eddie-1", RepairRoutine::None, 0, 0x01}, /* 179 */ \
    {SignatureKind::File, exactPatternStore + 3597, 16, "Eddie-2", RepairRoutine::None, 0, 0x01}, /* 180 */ \
    {SignatureKind::File, exactPatternStore + 3613, 23, "Eddie-3", RepairRoutine::None, 0, 0x01}, /* 181 */ \
    {SignatureKind::File, exactPatternStore + 3636, 14, "Eddie-4", RepairRoutine::None, 0, 0x01}, /* 182 */ \
    {SignatureKind::File, exactPatternStore + 3650, 24, "FRODO-1", RepairRoutine::None, 0, 0x01}, /* 183 */ \
    {SignatureKind::File, exactPatternStore + 3674, 14, "Amoeba-1", RepairRoutine::None, 0, 0x01}, /* 184 */ \
    {SignatureKind::File, exactPatternStore + 3688, 15, "Amoeba-2", RepairRoutine::None, 0, 0x01}, /* 185 */ \
    {SignatureKind::File, exactPatternStore + 3703, 14, "Amoeba-3", RepairRoutine::None, 0, 0x01}, /* 186 */ \
    {SignatureKind::File, exactPatternStore + 3717, 24, "Maltese_Amoeba-1", RepairRoutine::None, 0, 0x01}, /* 187 */ \
    {SignatureKind::File, exactPatternStore + 3741, 16, "Tremor-1", RepairRoutine::None, 0, 0x01}, /* 188 */ \
    {SignatureKind::File, exactPatternStore + 3757, 22, "Tremor-2", RepairRoutine::None, 0, 0x01}, /* 189 */ \
    {SignatureKind::File, exactPatternStore + 3779, 25, "Tremor-3", RepairRoutine::None, 0, 0x01}, /* 190 */ \
    {SignatureKind::File, exactPatternStore + 3804, 24, "Tequila-3", RepairRoutine::None, 0, 0x01}, /* 191 */ \
    {SignatureKind::File, exactPatternStore + 3828, 26, "Tequila-4", RepairRoutine::None, 0, 0x01}, /* 192 */ \
    {SignatureKind::File, exactPatternStore + 3854, 24, "Tequila-6", RepairRoutine::None, 0, 0x01}, /* 193 */ \
    {SignatureKind::File, exactPatternStore + 3878, 24, "Tequila-7", RepairRoutine::None, 0, 0x01}, /* 194 */ \
    {SignatureKind::File, exactPatternStore + 3902, 16, "Tequila-8", RepairRoutine::None, 0, 0x01}, /* 195 */ \
    {SignatureKind::File, exactPatternStore + 3918, 13, "Datacrime-5", RepairRoutine::None, 0, 0x01}, /* 196 */ \
    {SignatureKind::File, exactPatternStore + 3931, 15, "Datacrime-6", RepairRoutine::None, 0, 0x01}, /* 197 */ \
    {SignatureKind::File, exactPatternStore + 3946, 16, "DIR-1", RepairRoutine::None, 0, 0x01}, /* 198 */ \
    {SignatureKind::File, exactPatternStore + 3962, 24, "Dir-1", RepairRoutine::None, 0, 0x01}, /* 199 */ \
    {SignatureKind::File, exactPatternStore + 3986, 15, "Dir-2", RepairRoutine::None, 0, 0x01}, /* 200 */ \
    {SignatureKind::File, exactPatternStore + 4001, 24, "Dir-3", RepairRoutine::None, 0, 0x01}, /* 201 */ \
    {SignatureKind::File, exactPatternStore + 4025, 16, "Dir-4", RepairRoutine::None, 0, 0x01}, /* 202 */ \
    {SignatureKind::File, exactPatternStore + 4041, 16, "Dir-5", RepairRoutine::None, 0, 0x01}, /* 203 */ \
    {SignatureKind::File, exactPatternStore + 4057, 16, "Dir-6", RepairRoutine::None, 0, 0x01}, /* 204 */ \
    {SignatureKind::File, exactPatternStore + 4073, 24, "Dir-7", RepairRoutine::None, 0, 0x01}, /* 205 */ \
    {SignatureKind::File, exactPatternStore + 4097, 22, "Dir-8", RepairRoutine::None, 0, 0x01}, /* 206 */ \
    {SignatureKind::File, exactPatternStore + 4119, 24, "DIRII-1", RepairRoutine::None, 0, 0x01}, /* 207 */ \
    {SignatureKind::File, exactPatternStore + 4143, 24, "DIRII-2", RepairRoutine::None, 0, 0x01}, /* 208 */ \
    {SignatureKind::File, exactPatternStore + 4167, 24, "DIRII-3", RepairRoutine::None, 0, 0x01}, /* 209 */ \
    {SignatureKind::File, exactPatternStore + 4191, 14, "DirII-1", RepairRoutine::None, 0, 0x01}, /* 210 */ \
    {SignatureKind::File, exactPatternStore + 4205, 24, "DirII-2", RepairRoutine::None, 0, 0x01}, /* 211 */ \
    {SignatureKind::File, exactPatternStore + 4229, 24, "DirII-3", RepairRoutine::None, 0, 0x01}, /* 212 */ \
    {SignatureKind::File, exactPatternStore + 4253, 24, "DirII-4", RepairRoutine::None, 0, 0x01}, /* 213 */ \
    {SignatureKind::File, exactPatternStore + 4277, 16, "Murphy_3A-1", RepairRoutine::None, 0, 0x01}, /* 214 */ \
    {SignatureKind::File, exactPatternStore + 4293, 23, "Yankee-1", RepairRoutine::None, 0, 0x01}, /* 215 */ \
    {SignatureKind::File, exactPatternStore + 4316, 23, "Yankee-2", RepairRoutine::None, 0, 0x01}, /* 216 */ \
    {SignatureKind::File, exactPatternStore + 4339, 24, "Yankee-3", RepairRoutine::None, 0, 0x01}, /* 217 */ \
    {SignatureKind::File, exactPatternStore + 4363, 13, "Yankee-4", RepairRoutine::None, 0, 0x01}, /* 218 */ \
    {SignatureKind::File, exactPatternStore + 4376, 14, "Yankee-5", RepairRoutine::None, 0, 0x01}, /* 219 */ \
    {SignatureKind::File, exactPatternStore + 4390, 15, "Yankee-6", RepairRoutine::None, 0, 0x01}, /* 220 */ \
    {SignatureKind::File, exactPatternStore + 4405, 21, "Yankee-7", RepairRoutine::None, 0, 0x01}, /* 221 */ \
    {SignatureKind::File, exactPatternStore + 4426, 24, "Yankee-8", RepairRoutine::None, 0, 0x01}, /* 222 */ \
    {SignatureKind::File, exactPatternStore + 4450, 24, "Yankee-9", RepairRoutine::None, 0, 0x01}, /* 223 */ \
    {SignatureKind::File, exactPatternStore + 4474, 24, "Yankee-10", RepairRoutine::None, 0, 0x01}, /* 224 */ \
    {SignatureKind::File, exactPatternStore + 4498, 13, "Yankee-11", RepairRoutine::None, 0, 0x01}, /* 225 */ \
    {SignatureKind::File, exactPatternStore + 4511, 21, "Yankee-12", RepairRoutine::None, 0, 0x01}, /* 226 */ \
    {SignatureKind::File, exactPatternStore + 4532, 21, "Yankee-13", RepairRoutine::None, 0, 0x01}, /* 227 */ \
    {SignatureKind::File, exactPatternStore + 4553, 16, "Yankee-14", RepairRoutine::None, 0, 0x01}, /* 228 */ \
    {SignatureKind::File, exactPatternStore + 4569, 16, "Yankee-15", RepairRoutine::None, 0, 0x01}, /* 229 */ \
    {SignatureKind::File, exactPatternStore + 4585, 15, "Yankee-16", RepairRoutine::None, 0, 0x01}, /* 230 */ \
    {SignatureKind::File, exactPatternStore + 4600, 23, "Yankee-17", RepairRoutine::None, 0, 0x01}, /* 231 */ \
    {SignatureKind::File, exactPatternStore + 4623, 24, "Yankee-18", RepairRoutine::None, 0, 0x01}, /* 232 */ \
    {SignatureKind::File, exactPatternStore + 4647, 23, "Yankee-19", RepairRoutine::None, 0, 0x01}, /* 233 */ \
    {SignatureKind::File, exactPatternStore + 4670, 22, "Yankee-20", RepairRoutine::None, 0, 0x01}, /* 234 */ \
    {SignatureKind::File, exactPatternStore + 4692, 24, "Jerusalem-4", RepairRoutine::None, 0, 0x01}, /* 235 */ \
    {SignatureKind::File, exactPatternStore + 4716, 16, "Jerusalem-5", RepairRoutine::None, 0, 0x01}, /* 236 */ \
    {SignatureKind::File, exactPatternStore + 4732, 23, "Jerusalem-6", RepairRoutine::None, 0, 0x01}, /* 237 */ \
    {SignatureKind::File, exactPatternStore + 4755, 21, "Jerusalem-7", RepairRoutine::None, 0, 0x01}, /* 238 */ \
    {SignatureKind::File, exactPatternStore + 4776, 21, "Jerusalem-8", RepairRoutine::None, 0, 0x01}, /* 239 */ \
    {SignatureKind::File, exactPatternStore + 4797, 24, "Jerusalem-9", RepairRoutine::None, 0, 0x01}, /* 240 */ \
    {SignatureKind::File, exactPatternStore + 4821, 24, "Jerusalem-11", RepairRoutine::None, 0, 0x01}, /* 241 */ \
    {SignatureKind::File, exactPatternStore + 4845, 24, "Jerusalem-12", RepairRoutine::None, 0, 0x01}, /* 242 */ \
    {SignatureKind::File, exactPatternStore + 4869, 15, "Jerusalem-13", RepairRoutine::None, 0, 0x01}, /* 243 */ \
    {SignatureKind::File, exactPatternStore + 4884, 14, "Jerusalem-14", RepairRoutine::None, 0, 0x01}, /* 244 */ \
    {SignatureKind::File, exactPatternStore + 4898, 17, "Jerusalem-15", RepairRoutine::None, 0, 0x01}, /* 245 */ \
    {SignatureKind::File, exactPatternStore + 4915, 24, "Jerusalem-16", RepairRoutine::None, 0, 0x01}, /* 246 */ \
    {SignatureKind::File, exactPatternStore + 4939, 24, "Jerusalem-17", RepairRoutine::None, 0, 0x01}, /* 247 */ \
    {SignatureKind::File, exactPatternStore + 4963, 24, "Jerusalem-18", RepairRoutine::None, 0, 0x01}, /* 248 */ \
    {SignatureKind::File, exactPatternStore + 4987, 21, "Jerusalem-19", RepairRoutine::None, 0, 0x01}, /* 249 */ \
    {SignatureKind::File, exactPatternStore + 5008, 24, "Jerusalem-20", RepairRoutine::None, 0, 0x01}, /* 250 */ \
    {SignatureKind::File, exactPatternStore + 5032, 23, "Jerusalem-21", RepairRoutine::None, 0, 0x01}, /* 251 */ \
    {SignatureKind::File, exactPatternStore + 5055, 16, "Jerusalem-22", RepairRoutine::None, 0, 0x01}, /* 252 */ \
    {SignatureKind::File, exactPatternStore + 5071, 21, "Jerusalem-23", RepairRoutine::None, 0, 0x01}, /* 253 */ \
    {SignatureKind::File, exactPatternStore + 5092, 22, "Jerusalem-24", RepairRoutine::None, 0, 0x01}, /* 254 */ \
    {SignatureKind::File, exactPatternStore + 5114, 16, "Jerusalem-25", RepairRoutine::None, 0, 0x01}, /* 255 */ \
    {SignatureKind::File, exactPatternStore + 5130, 21, "Jerusalem-26", RepairRoutine::None, 0, 0x01}, /* 256 */ \
    {SignatureKind::File, exactPatternStore + 5151, 20, "Jerusalem-27", RepairRoutine::None, 0, 0x01}, /* 257 */ \
    {SignatureKind::File, exactPatternStore + 5171, 20, "Jerusalem-28", RepairRoutine::None, 0, 0x01}, /* 258 */ \
    {SignatureKind::File, exactPatternStore + 5191, 20, "Jerusalem-29", RepairRoutine::None, 0, 0x01}, /* 259 */ \
    {SignatureKind::File, exactPatternStore + 5211, 20, "Jerusalem-30", RepairRoutine::None, 0, 0x01}, /* 260 */ \
    {SignatureKind::File, exactPatternStore + 5231, 24, "Jerusalem-31", RepairRoutine::None, 0, 0x01}, /* 261 */ \
    {SignatureKind::File, exactPatternStore + 5255, 24, "Jerusalem-32", RepairRoutine::None, 0, 0x01}, /* 262 */ \
    {SignatureKind::File, exactPatternStore + 5279, 24, "Jerusalem-33", RepairRoutine::None, 0, 0x01}, /* 263 */ \
    {SignatureKind::File, exactPatternStore + 5303, 22, "Jerusalem-34", RepairRoutine::None, 0, 0x01}, /* 264 */ \
    {SignatureKind::File, exactPatternStore + 5325, 15, "Jerusalem-35", RepairRoutine::None, 0, 0x01}, /* 265 */ \
    {SignatureKind::File, exactPatternStore + 5340, 15, "Jerusalem-36", RepairRoutine::None, 0, 0x01}, /* 266 */ \
    {SignatureKind::File, exactPatternStore + 5355, 24, "Jerusalem-37", RepairRoutine::None, 0, 0x01}, /* 267 */ \
    {SignatureKind::File, exactPatternStore + 5379, 21, "Jerusalem-38", RepairRoutine::None, 0, 0x01}, /* 268 */ \
    {SignatureKind::File, exactPatternStore + 5400, 24, "1000Years-2", RepairRoutine::None, 0, 0x00}, /* 269 */ \
    {SignatureKind::File, exactPatternStore + 5424, 16, "1024-1", RepairRoutine::None, 0, 0x00}, /* 270 */ \
    {SignatureKind::File, exactPatternStore + 5440, 24, "12Monkeys-2", RepairRoutine::None, 0, 0x00}, /* 271 */ \
    {SignatureKind::File, exactPatternStore + 5464, 16, "1963-1", RepairRoutine::None, 0, 0x00}, /* 272 */ \
    {SignatureKind::File, exactPatternStore + 5480, 24, "1a-1", RepairRoutine::None, 0, 0x00}, /* 273 */ \
    {SignatureKind::File, exactPatternStore + 5504, 24, "1stVir-1", RepairRoutine::None, 0, 0x00}, /* 274 */ \
    {SignatureKind::File, exactPatternStore + 5528, 23, "3APA3A-1", RepairRoutine::None, 0, 0x00}, /* 275 */ \
    {SignatureKind::File, exactPatternStore + 5551, 24, "3Devils-2", RepairRoutine::None, 0, 0x00}, /* 276 */ \
    {SignatureKind::File, exactPatternStore + 5575, 24, "40Hex-1", RepairRoutine::None, 0, 0x00}, /* 277 */ \
    {SignatureKind::File, exactPatternStore + 5599, 24, "4224-1", RepairRoutine::None, 0, 0x00}, /* 278 */ \
    {SignatureKind::File, exactPatternStore + 5623, 24, "4on-1", RepairRoutine::None, 0, 0x00}, /* 279 */ \
    {SignatureKind::File, exactPatternStore + 5647, 23, "4Seasons-1", RepairRoutine::None, 0, 0x00}, /* 280 */ \
    {SignatureKind::File, exactPatternStore + 5670, 21, "5-1", RepairRoutine::None, 0, 0x00}, /* 281 */ \
    {SignatureKind::File, exactPatternStore + 5691, 24, "625-1", RepairRoutine::None, 0, 0x00}, /* 282 */ \
    {SignatureKind::File, exactPatternStore + 5715, 14, "696-1", RepairRoutine::None, 0, 0x00}, /* 283 */ \
    {SignatureKind::File, exactPatternStore + 5729, 24, "7Solution-1", RepairRoutine::None, 0, 0x00}, /* 284 */ \
    {SignatureKind::File, exactPatternStore + 5753, 15, "7thSon-1", RepairRoutine::None, 0, 0x00}, /* 285 */ \
    {SignatureKind::File, exactPatternStore + 5768, 18, "8-1", RepairRoutine::None, 0, 0x00}, /* 286 */ \
    {SignatureKind::File, exactPatternStore + 5786, 24, "92-1", RepairRoutine::None, 0, 0x00}, /* 287 */ \
    {SignatureKind::File, exactPatternStore + 5810, 24, "_0017_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 288 */ \
    {SignatureKind::File, exactPatternStore + 5834, 24, "_0017_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 289 */ \
    {SignatureKind::File, exactPatternStore + 5858, 24, "_0017_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 290 */ \
    {SignatureKind::File, exactPatternStore + 5882, 24, "_0017_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 291 */ \
    {SignatureKind::File, exactPatternStore + 5906, 24, "_0017_0001_004-1", RepairRoutine::None, 0, 0x00}, /* 292 */ \
    {SignatureKind::File, exactPatternStore + 5930, 24, "_0023_0004_004-1", RepairRoutine::None, 0, 0x00}, /* 293 */ \
    {SignatureKind::File, exactPatternStore + 5954, 24, "_0023_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 294 */ \
    {SignatureKind::File, exactPatternStore + 5978, 24, "_0023_0005_001-1", RepairRoutine::None, 0, 0x00}, /* 295 */ \
    {SignatureKind::File, exactPatternStore + 6002, 24, "_0023_0005_002-1", RepairRoutine::None, 0, 0x00}, /* 296 */ \
    {SignatureKind::File, exactPatternStore + 6026, 24, "_0024_25199_001-1", RepairRoutine::None, 0, 0x00}, /* 297 */ \
    {SignatureKind::File, exactPatternStore + 6050, 24, "_0025_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 298 */ \
    {SignatureKind::File, exactPatternStore + 6074, 24, "_0025_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 299 */ \
    {SignatureKind::File, exactPatternStore + 6098, 24, "_0026_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 300 */ \
    {SignatureKind::File, exactPatternStore + 6122, 24, "_0030_0001_006-1", RepairRoutine::None, 0, 0x00}, /* 301 */ \
    {SignatureKind::File, exactPatternStore + 6146, 24, "_0034_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 302 */ \
    {SignatureKind::File, exactPatternStore + 6170, 24, "_0034_0001_004-1", RepairRoutine::None, 0, 0x00}, /* 303 */ \
    {SignatureKind::File, exactPatternStore + 6194, 24, "_0037_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 304 */ \
    {SignatureKind::File, exactPatternStore + 6218, 24, "_0037_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 305 */ \
    {SignatureKind::File, exactPatternStore + 6242, 24, "_0037_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 306 */ \
    {SignatureKind::File, exactPatternStore + 6266, 24, "_0046_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 307 */ \
    {SignatureKind::File, exactPatternStore + 6290, 24, "_0048_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 308 */ \
    {SignatureKind::File, exactPatternStore + 6314, 24, "_0048_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 309 */ \
    {SignatureKind::File, exactPatternStore + 6338, 24, "_0050_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 310 */ \
    {SignatureKind::File, exactPatternStore + 6362, 24, "_0053_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 311 */ \
    {SignatureKind::File, exactPatternStore + 6386, 24, "_0053_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 312 */ \
    {SignatureKind::File, exactPatternStore + 6410, 24, "_0053_0040_000-1", RepairRoutine::None, 0, 0x00}, /* 313 */ \
    {SignatureKind::File, exactPatternStore + 6434, 24, "_0059_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 314 */ \
    {SignatureKind::File, exactPatternStore + 6458, 24, "_0059_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 315 */ \
    {SignatureKind::File, exactPatternStore + 6482, 24, "_0064_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 316 */ \
    {SignatureKind::File, exactPatternStore + 6506, 24, "_0064_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 317 */ \
    {SignatureKind::File, exactPatternStore + 6530, 24, "_0064_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 318 */ \
    {SignatureKind::File, exactPatternStore + 6554, 24, "_0070_0012_000-1", RepairRoutine::None, 0, 0x00}, /* 319 */ \
    {SignatureKind::File, exactPatternStore + 6578, 24, "_0071_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 320 */ \
    {SignatureKind::File, exactPatternStore + 6602, 24, "_0071_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 321 */ \
    {SignatureKind::File, exactPatternStore + 6626, 24, "_0071_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 322 */ \
    {SignatureKind::File, exactPatternStore + 6650, 24, "_0078_0003_001-1", RepairRoutine::None, 0, 0x00}, /* 323 */ \
    {SignatureKind::File, exactPatternStore + 6674, 24, "_0078_0003_003-1", RepairRoutine::None, 0, 0x00}, /* 324 */ \
    {SignatureKind::File, exactPatternStore + 6698, 24, "_0084_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 325 */ \
    {SignatureKind::File, exactPatternStore + 6722, 24, "_0104_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 326 */ \
    {SignatureKind::File, exactPatternStore + 6746, 24, "_0104_0003_001-1", RepairRoutine::None, 0, 0x00}, /* 327 */ \
    {SignatureKind::File, exactPatternStore + 6770, 24, "_0104_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 328 */ \
    {SignatureKind::File, exactPatternStore + 6794, 24, "_0105_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 329 */ \
    {SignatureKind::File, exactPatternStore + 6818, 24, "_0105_0010_001-1", RepairRoutine::None, 0, 0x00}, /* 330 */ \
    {SignatureKind::File, exactPatternStore + 6842, 24, "_0110_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 331 */ \
    {SignatureKind::File, exactPatternStore + 6866, 24, "_0112_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 332 */ \
    {SignatureKind::File, exactPatternStore + 6890, 24, "_0112_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 333 */ \
    {SignatureKind::File, exactPatternStore + 6914, 24, "_0112_0004_002-1", RepairRoutine::None, 0, 0x00}, /* 334 */ \
    {SignatureKind::File, exactPatternStore + 6938, 24, "_0114_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 335 */ \
    {SignatureKind::File, exactPatternStore + 6962, 24, "_0114_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 336 */ \
    {SignatureKind::File, exactPatternStore + 6986, 24, "_0114_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 337 */ \
    {SignatureKind::File, exactPatternStore + 7010, 24, "_0116_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 338 */ \
    {SignatureKind::File, exactPatternStore + 7034, 24, "_0117_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 339 */ \
    {SignatureKind::File, exactPatternStore + 7058, 24, "_0117_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 340 */ \
    {SignatureKind::File, exactPatternStore + 7082, 24, "_0117_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 341 */ \
    {SignatureKind::File, exactPatternStore + 7106, 24, "_0155_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 342 */ \
    {SignatureKind::File, exactPatternStore + 7130, 24, "_0157_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 343 */ \
    {SignatureKind::File, exactPatternStore + 7154, 24, "_0161_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 344 */ \
    {SignatureKind::File, exactPatternStore + 7178, 24, "_0169_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 345 */ \
    {SignatureKind::File, exactPatternStore + 7202, 24, "_0175_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 346 */ \
    {SignatureKind::File, exactPatternStore + 7226, 24, "_0186_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 347 */ \
    {SignatureKind::File, exactPatternStore + 7250, 24, "_0186_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 348 */ \
    {SignatureKind::File, exactPatternStore + 7274, 24, "_0198_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 349 */ \
    {SignatureKind::File, exactPatternStore + 7298, 24, "_0198_0003_002-1", RepairRoutine::None, 0, 0x00}, /* 350 */ \
    {SignatureKind::File, exactPatternStore + 7322, 24, "_0208_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 351 */ \
    {SignatureKind::File, exactPatternStore + 7346, 24, "_0208_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 352 */ \
    {SignatureKind::File, exactPatternStore + 7370, 24, "_0214_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 353 */ \
    {SignatureKind::File, exactPatternStore + 7394, 24, "_0224_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 354 */ \
    {SignatureKind::File, exactPatternStore + 7418, 24, "_0224_0008_001-1", RepairRoutine::None, 0, 0x00}, /* 355 */ \
    {SignatureKind::File, exactPatternStore + 7442, 24, "_0230_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 356 */ \
    {SignatureKind::File, exactPatternStore + 7466, 24, "_0230_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 357 */ \
    {SignatureKind::File, exactPatternStore + 7490, 24, "_0235_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 358 */ \
    {SignatureKind::File, exactPatternStore + 7514, 24, "_0237_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 359 */ \
    {SignatureKind::File, exactPatternStore + 7538, 24, "_0242_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 360 */ \
    {SignatureKind::File, exactPatternStore + 7562, 24, "_0244_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 361 */ \
    {SignatureKind::File, exactPatternStore + 7586, 24, "_0245_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 362 */ \
    {SignatureKind::File, exactPatternStore + 7610, 24, "_0246_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 363 */ \
    {SignatureKind::File, exactPatternStore + 7634, 24, "_0251_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 364 */ \
    {SignatureKind::File, exactPatternStore + 7658, 24, "_0256_0004_002-1", RepairRoutine::None, 0, 0x00}, /* 365 */ \
    {SignatureKind::File, exactPatternStore + 7682, 24, "_0256_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 366 */ \
    {SignatureKind::File, exactPatternStore + 7706, 24, "_0256_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 367 */ \
    {SignatureKind::File, exactPatternStore + 7730, 24, "_0259_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 368 */ \
    {SignatureKind::File, exactPatternStore + 7754, 24, "_0259_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 369 */ \
    {SignatureKind::File, exactPatternStore + 7778, 24, "_0259_0005_001-1", RepairRoutine::None, 0, 0x00}, /* 370 */ \
    {SignatureKind::File, exactPatternStore + 7802, 24, "_0259_0005_002-1", RepairRoutine::None, 0, 0x00}, /* 371 */ \
    {SignatureKind::File, exactPatternStore + 7826, 24, "_0271_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 372 */ \
    {SignatureKind::File, exactPatternStore + 7850, 24, "_0271_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 373 */ \
    {SignatureKind::File, exactPatternStore + 7874, 24, "_0272_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 374 */ \
    {SignatureKind::File, exactPatternStore + 7898, 24, "_0273_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 375 */ \
    {SignatureKind::File, exactPatternStore + 7922, 24, "_0273_0007_000-1", RepairRoutine::None, 0, 0x00}, /* 376 */ \
    {SignatureKind::File, exactPatternStore + 7946, 24, "_0274_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 377 */ \
    {SignatureKind::File, exactPatternStore + 7970, 24, "_0276_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 378 */ \
    {SignatureKind::File, exactPatternStore + 7994, 24, "_0279_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 379 */ \
    {SignatureKind::File, exactPatternStore + 8018, 24, "_0292_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 380 */ \
    {SignatureKind::File, exactPatternStore + 8042, 24, "_0292_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 381 */ \
    {SignatureKind::File, exactPatternStore + 8066, 24, "_0292_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 382 */ \
    {SignatureKind::File, exactPatternStore + 8090, 24, "_0313_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 383 */ \
    {SignatureKind::File, exactPatternStore + 8114, 24, "_0313_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 384 */ \
    {SignatureKind::File, exactPatternStore + 8138, 24, "_0316_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 385 */ \
    {SignatureKind::File, exactPatternStore + 8162, 24, "_0320_25199_000-1", RepairRoutine::None, 0, 0x00}, /* 386 */ \
    {SignatureKind::File, exactPatternStore + 8186, 24, "_0320_25199_001-1", RepairRoutine::None, 0, 0x00}, /* 387 */ \
    {SignatureKind::File, exactPatternStore + 8210, 24, "_0335_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 388 */ \
    {SignatureKind::File, exactPatternStore + 8234, 24, "_0356_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 389 */ \
    {SignatureKind::File, exactPatternStore + 8258, 24, "_0361_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 390 */ \
    {SignatureKind::File, exactPatternStore + 8282, 24, "_0361_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 391 */ \
    {SignatureKind::File, exactPatternStore + 8306, 24, "_0366_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 392 */ \
    {SignatureKind::File, exactPatternStore + 8330, 24, "_0366_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 393 */ \
    {SignatureKind::File, exactPatternStore + 8354, 24, "_0366_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 394 */ \
    {SignatureKind::File, exactPatternStore + 8378, 24, "_0366_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 395 */ \
    {SignatureKind::File, exactPatternStore + 8402, 24, "_0371_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 396 */ \
    {SignatureKind::File, exactPatternStore + 8426, 24, "_0371_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 397 */ \
    {SignatureKind::File, exactPatternStore + 8450, 24, "_0380_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 398 */ \
    {SignatureKind::File, exactPatternStore + 8474, 24, "_0382_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 399 */ \
    {SignatureKind::File, exactPatternStore + 8498, 24, "_0385_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 400 */ \
    {SignatureKind::File, exactPatternStore + 8522, 24, "_0385_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 401 */ \
    {SignatureKind::File, exactPatternStore + 8546, 24, "_0385_0005_002-1", RepairRoutine::None, 0, 0x00}, /* 402 */ \
    {SignatureKind::File, exactPatternStore + 8570, 24, "_0385_0005_003-1", RepairRoutine::None, 0, 0x00}, /* 403 */ \
    {SignatureKind::File, exactPatternStore + 8594, 24, "_0390_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 404 */ \
    {SignatureKind::File, exactPatternStore + 8618, 24, "_0406_0010_000-1", RepairRoutine::None, 0, 0x00}, /* 405 */ \
    {SignatureKind::File, exactPatternStore + 8642, 24, "_0407_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 406 */ \
    {SignatureKind::File, exactPatternStore + 8666, 24, "_0407_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 407 */ \
    {SignatureKind::File, exactPatternStore + 8690, 24, "_0410_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 408 */ \
    {SignatureKind::File, exactPatternStore + 8714, 24, "_0410_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 409 */ \
    {SignatureKind::File, exactPatternStore + 8738, 24, "_0412_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 410 */ \
    {SignatureKind::File, exactPatternStore + 8762, 24, "_0412_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 411 */ \
    {SignatureKind::File, exactPatternStore + 8786, 24, "_0461_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 412 */ \
    {SignatureKind::File, exactPatternStore + 8810, 24, "_0485_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 413 */ \
    {SignatureKind::File, exactPatternStore + 8834, 24, "_0487_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 414 */ \
    {SignatureKind::File, exactPatternStore + 8858, 24, "_0500_0001_004-1", RepairRoutine::None, 0, 0x00}, /* 415 */ \
    {SignatureKind::File, exactPatternStore + 8882, 24, "_0502_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 416 */ \
    {SignatureKind::File, exactPatternStore + 8906, 24, "_0511_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 417 */ \
    {SignatureKind::File, exactPatternStore + 8930, 24, "_0519_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 418 */ \
    {SignatureKind::File, exactPatternStore + 8954, 24, "_0519_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 419 */ \
    {SignatureKind::File, exactPatternStore + 8978, 24, "_0519_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 420 */ \
    {SignatureKind::File, exactPatternStore + 9002, 24, "_0523_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 421 */ \
    {SignatureKind::File, exactPatternStore + 9026, 24, "_0523_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 422 */ \
    {SignatureKind::File, exactPatternStore + 9050, 24, "_0539_0007_000-1", RepairRoutine::None, 0, 0x00}, /* 423 */ \
    {SignatureKind::File, exactPatternStore + 9074, 24, "_0539_0007_001-1", RepairRoutine::None, 0, 0x00}, /* 424 */ \
    {SignatureKind::File, exactPatternStore + 9098, 24, "_0557_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 425 */ \
    {SignatureKind::File, exactPatternStore + 9122, 24, "_0557_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 426 */ \
    {SignatureKind::File, exactPatternStore + 9146, 24, "_0557_0004_002-1", RepairRoutine::None, 0, 0x00}, /* 427 */ \
    {SignatureKind::File, exactPatternStore + 9170, 24, "_0561_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 428 */ \
    {SignatureKind::File, exactPatternStore + 9194, 24, "_0561_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 429 */ \
    {SignatureKind::File, exactPatternStore + 9218, 24, "_0580_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 430 */ \
    {SignatureKind::File, exactPatternStore + 9242, 24, "_0582_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 431 */ \
    {SignatureKind::File, exactPatternStore + 9266, 24, "_0583_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 432 */ \
    {SignatureKind::File, exactPatternStore + 9290, 24, "_0583_0008_001-1", RepairRoutine::None, 0, 0x00}, /* 433 */ \
    {SignatureKind::File, exactPatternStore + 9314, 24, "_0585_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 434 */ \
    {SignatureKind::File, exactPatternStore + 9338, 24, "_0601_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 435 */ \
    {SignatureKind::File, exactPatternStore + 9362, 24, "_0616_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 436 */ \
    {SignatureKind::File, exactPatternStore + 9386, 24, "_0616_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 437 */ \
    {SignatureKind::File, exactPatternStore + 9410, 24, "_0631_0012_000-1", RepairRoutine::None, 0, 0x00}, /* 438 */ \
    {SignatureKind::File, exactPatternStore + 9434, 24, "_0638_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 439 */ \
    {SignatureKind::File, exactPatternStore + 9458, 24, "_0654_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 440 */ \
    {SignatureKind::File, exactPatternStore + 9482, 24, "_0654_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 441 */ \
    {SignatureKind::File, exactPatternStore + 9506, 24, "_0655_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 442 */ \
    {SignatureKind::File, exactPatternStore + 9530, 24, "_0655_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 443 */ \
    {SignatureKind::File, exactPatternStore + 9554, 24, "_0655_0744_001-1", RepairRoutine::None, 0, 0x00}, /* 444 */ \
    {SignatureKind::File, exactPatternStore + 9578, 24, "_0657_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 445 */ \
    {SignatureKind::File, exactPatternStore + 9602, 24, "_0683_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 446 */ \
    {SignatureKind::File, exactPatternStore + 9626, 24, "_0691_0001_003-1", RepairRoutine::None, 0, 0x00}, /* 447 */ \
    {SignatureKind::File, exactPatternStore + 9650, 24, "_0691_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 448 */ \
    {SignatureKind::File, exactPatternStore + 9674, 24, "_0739_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 449 */ \
    {SignatureKind::File, exactPatternStore + 9698, 24, "_0773_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 450 */ \
    {SignatureKind::File, exactPatternStore + 9722, 24, "_0779_0020_000-1", RepairRoutine::None, 0, 0x00}, /* 451 */ \
    {SignatureKind::File, exactPatternStore + 9746, 24, "_0807_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 452 */ \
    {SignatureKind::File, exactPatternStore + 9770, 16, "Happy MondayA", RepairRoutine::None, 0, 0x00}, /* 453 */ \
    {SignatureKind::File, exactPatternStore + 9786, 24, "_0807_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 454 */ \
    {SignatureKind::File, exactPatternStore + 9810, 24, "_0807_0006_002-1", RepairRoutine::None, 0, 0x00}, /* 455 */ \
    {SignatureKind::File, exactPatternStore + 9834, 24, "_0836_0003_000-1", RepairRoutine::None, 0, 0x00}, /* 456 */ \
    {SignatureKind::File, exactPatternStore + 9858, 24, "_0837_0003_002-1", RepairRoutine::None, 0, 0x00}, /* 457 */ \
    {SignatureKind::File, exactPatternStore + 9882, 24, "_0837_0003_003-1", RepairRoutine::None, 0, 0x00}, /* 458 */ \
    {SignatureKind::File, exactPatternStore + 9906, 24, "_0837_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 459 */ \
    {SignatureKind::File, exactPatternStore + 9930, 24, "_0837_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 460 */ \
    {SignatureKind::File, exactPatternStore + 9954, 24, "_0841_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 461 */ \
    {SignatureKind::File, exactPatternStore + 9978, 24, "_1053_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 462 */ \
    {SignatureKind::File, exactPatternStore + 10002, 24, "_1053_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 463 */ \
    {SignatureKind::File, exactPatternStore + 10026, 24, "_1055_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 464 */ \
    {SignatureKind::File, exactPatternStore + 10050, 24, "_1290_0002_002-1", RepairRoutine::None, 0, 0x00}, /* 465 */ \
    {SignatureKind::File, exactPatternStore + 10074, 24, "_1290_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 466 */ \
    {SignatureKind::File, exactPatternStore + 10098, 24, "_1304_0011_000-1", RepairRoutine::None, 0, 0x00}, /* 467 */ \
    {SignatureKind::File, exactPatternStore + 10122, 24, "_1368_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 468 */ \
    {SignatureKind::File, exactPatternStore + 10146, 24, "_1368_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 469 */ \
    {SignatureKind::File, exactPatternStore + 10170, 24, "_1373_0002_003-1", RepairRoutine::None, 0, 0x00}, /* 470 */ \
    {SignatureKind::File, exactPatternStore + 10194, 24, "_1376_0005_000-1", RepairRoutine::None, 0, 0x00}, /* 471 */ \
    {SignatureKind::File, exactPatternStore + 10218, 24, "_1478_0001_005-1", RepairRoutine::None, 0, 0x00}, /* 472 */ \
    {SignatureKind::File, exactPatternStore + 10242, 24, "_1487_0006_000-1", RepairRoutine::None, 0, 0x00}, /* 473 */ \
    {SignatureKind::File, exactPatternStore + 10266, 24, "_1487_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 474 */ \
    {SignatureKind::File, exactPatternStore + 10290, 24, "_1495_0002_000-1", RepairRoutine::None, 0, 0x00}, /* 475 */ \
    {SignatureKind::File, exactPatternStore + 10314, 24, "_1495_0002_001-1", RepairRoutine::None, 0, 0x00}, /* 476 */ \
    {SignatureKind::File, exactPatternStore + 10338, 24, "_1497_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 477 */ \
    {SignatureKind::File, exactPatternStore + 10362, 24, "_1585_0001_001-1", RepairRoutine::None, 0, 0x00}, /* 478 */ \
    {SignatureKind::File, exactPatternStore + 10386, 24, "_1590_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 479 */ \
    {SignatureKind::File, exactPatternStore + 10410, 24, "_1619_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 480 */ \
    {SignatureKind::File, exactPatternStore + 10434, 24, "_1656_0011_000-1", RepairRoutine::None, 0, 0x00}, /* 481 */ \
    {SignatureKind::File, exactPatternStore + 10458, 24, "_1671_0008_000-1", RepairRoutine::None, 0, 0x00}, /* 482 */ \
    {SignatureKind::File, exactPatternStore + 10482, 24, "_1707_0001_000-1", RepairRoutine::None, 0, 0x00}, /* 483 */ \
    {SignatureKind::File, exactPatternStore + 10506, 24, "_1708_0006_001-1", RepairRoutine::None, 0, 0x00}, /* 484 */ \
    {SignatureKind::File, exactPatternStore + 10530, 24, "_1792_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 485 */ \
    {SignatureKind::File, exactPatternStore + 10554, 24, "_1793_0004_000-1", RepairRoutine::None, 0, 0x00}, /* 486 */ \
    {SignatureKind::File, exactPatternStore + 10578, 24, "_1839_0016_000-1", RepairRoutine::None, 0, 0x00}, /* 487 */ \
    {SignatureKind::File, exactPatternStore + 10602, 24, "_1849_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 488 */ \
    {SignatureKind::File, exactPatternStore + 10626, 24, "_2067_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 489 */ \
    {SignatureKind::File, exactPatternStore + 10650, 24, "_2094_0001_002-1", RepairRoutine::None, 0, 0x00}, /* 490 */ \
    {SignatureKind::File, exactPatternStore + 10674, 24, "_2103_0004_001-1", RepairRoutine::None, 0, 0x00}, /* 491 */ \
    {SignatureKind::File, exactPatternStore + 10698, 24, "_359-1", RepairRoutine::None, 0, 0x00}, /* 492 */ \
    {SignatureKind::File, exactPatternStore + 10722, 23, "A2Space-1", RepairRoutine::None, 0, 0x00}, /* 493 */ \
    {SignatureKind::File, exactPatternStore + 10745, 24, "A_Check-1", RepairRoutine::None, 0, 0x00}, /* 494 */ \
    {SignatureKind::File, exactPatternStore + 10769, 24, "AA-1", RepairRoutine::None, 0, 0x00}, /* 495 */ \
    {SignatureKind::File, exactPatternStore + 10793, 24, "Aardwolf-1", RepairRoutine::None, 0, 0x00}, /* 496 */ \
    {SignatureKind::File, exactPatternStore + 10817, 24, "AAV-2", RepairRoutine::None, 0, 0x00}, /* 497 */ \
    {SignatureKind::File, exactPatternStore + 10841, 24, "Abal-1", RepairRoutine::None, 0, 0x00}, /* 498 */ \
    {SignatureKind::File, exactPatternStore + 10865, 24, "Abba-1", RepairRoutine::None, 0, 0x00}, /* 499 */ \
    {SignatureKind::File, exactPatternStore + 10889, 23, "Abbas-1", RepairRoutine::None, 0, 0x00}, /* 500 */ \
    {SignatureKind::File, exactPatternStore + 10912, 24, "Abigwar-1", RepairRoutine::None, 0, 0x00}, /* 501 */ \
    {SignatureKind::File, exactPatternStore + 10936, 24, "Abomb-1", RepairRoutine::None, 0, 0x00}, /* 502 */ \
    {SignatureKind::File, exactPatternStore + 10960, 22, "Abraxas-1", RepairRoutine::None, 0, 0x00}, /* 503 */ \
    {SignatureKind::File, exactPatternStore + 10982, 24, "Abraxash-1", RepairRoutine::None, 0, 0x00}, /* 504 */ \
    {SignatureKind::File, exactPatternStore + 11006, 24, "AccAvenger-1", RepairRoutine::None, 0, 0x00}, /* 505 */ \
    {SignatureKind::File, exactPatternStore + 11030, 24, "AcDc-1", RepairRoutine::None, 0, 0x00}, /* 506 */ \
    {SignatureKind::File, exactPatternStore + 11054, 24, "Ace-4", RepairRoutine::None, 0, 0x00}, /* 507 */ \
    {SignatureKind::File, exactPatternStore + 11078, 24, "ACG-1", RepairRoutine::None, 0, 0x00}, /* 508 */ \
    {SignatureKind::File, exactPatternStore + 11102, 24, "Ache-1", RepairRoutine::None, 0, 0x00}, /* 509 */ \
    {SignatureKind::File, exactPatternStore + 11126, 24, "Acid-1", RepairRoutine::None, 0, 0x00}, /* 510 */ \
    {SignatureKind::File, exactPatternStore + 11150, 24, "Acid_II-1", RepairRoutine::None, 0, 0x00}, /* 511 */ \
    {SignatureKind::File, exactPatternStore + 11174, 24, "ACME-1", RepairRoutine::None, 0, 0x00}, /* 512 */ \
    {SignatureKind::File, exactPatternStore + 11198, 24, "ACVT-1", RepairRoutine::None, 0, 0x00}, /* 513 */ \
    {SignatureKind::File, exactPatternStore + 11222, 24, "Acy-1", RepairRoutine::None, 0, 0x00}, /* 514 */ \
    {SignatureKind::File, exactPatternStore + 11246, 23, "AD-1", RepairRoutine::None, 0, 0x00}, /* 515 */ \
    {SignatureKind::File, exactPatternStore + 11269, 16, "ADA-1", RepairRoutine::None, 0, 0x00}, /* 516 */ \
    {SignatureKind::File, exactPatternStore + 11285, 24, "ADI-1", RepairRoutine::None, 0, 0x00}, /* 517 */ \
    {SignatureKind::File, exactPatternStore + 11309, 21, "AdiPop-1", RepairRoutine::None, 0, 0x00}, /* 518 */ \
    {SignatureKind::File, exactPatternStore + 11330, 24, "Admiral-1", RepairRoutine::None, 0, 0x00}, /* 519 */ \
    {SignatureKind::File, exactPatternStore + 11354, 21, "Adolph-1", RepairRoutine::None, 0, 0x00}, /* 520 */ \
    {SignatureKind::File, exactPatternStore + 11375, 21, "Adrenalin-1", RepairRoutine::None, 0, 0x00}, /* 521 */ \
    {SignatureKind::File, exactPatternStore + 11396, 24, "Adrian-1", RepairRoutine::None, 0, 0x00}, /* 522 */ \
    {SignatureKind::File, exactPatternStore + 11420, 24, "ADT-1", RepairRoutine::None, 0, 0x00}, /* 523 */ \
    {SignatureKind::File, exactPatternStore + 11444, 24, "Advent-1", RepairRoutine::None, 0, 0x00}, /* 524 */ \
    {SignatureKind::File, exactPatternStore + 11468, 24, "AFFA-1", RepairRoutine::None, 0, 0x00}, /* 525 */ \
    {SignatureKind::File, exactPatternStore + 11492, 22, "Afori-1", RepairRoutine::None, 0, 0x00}, /* 526 */ \
    {SignatureKind::File, exactPatternStore + 11514, 14, "Afri-1", RepairRoutine::None, 0, 0x00}, /* 527 */ \
    {SignatureKind::File, exactPatternStore + 11528, 24, "AFV-1", RepairRoutine::None, 0, 0x00}, /* 528 */ \
    {SignatureKind::File, exactPatternStore + 11552, 23, "AGIP-1", RepairRoutine::None, 0, 0x00}, /* 529 */ \
    {SignatureKind::File, exactPatternStore + 11575, 15, "Agiplan-1", RepairRoutine::None, 0, 0x00}, /* 530 */ \
    {SignatureKind::File, exactPatternStore + 11590, 24, "Aha-1", RepairRoutine::None, 0, 0x00}, /* 531 */ \
    {SignatureKind::File, exactPatternStore + 11614, 24, "AHAV-1", RepairRoutine::None, 0, 0x00}, /* 532 */ \
    {SignatureKind::File, exactPatternStore + 11638, 23, "Ai22-1", RepairRoutine::None, 0, 0x00}, /* 533 */ \
    {SignatureKind::File, exactPatternStore + 11661, 24, "Aids-2", RepairRoutine::None, 0, 0x00}, /* 534 */ \
    {SignatureKind::File, exactPatternStore + 11685, 24, "AirRaid-6", RepairRoutine::None, 0, 0x00}, /* 535 */ \
    {SignatureKind::File, exactPatternStore + 11709, 24, "Aiw-1", RepairRoutine::None, 0, 0x00}, /* 536 */ \
    {SignatureKind::File, exactPatternStore + 11733, 23, "Aiwedr-1", RepairRoutine::None, 0, 0x00}, /* 537 */ \
    {SignatureKind::File, exactPatternStore + 11756, 24, "AJ-1", RepairRoutine::None, 0, 0x00}, /* 538 */ \
    {SignatureKind::File, exactPatternStore + 11780, 24, "AK-1", RepairRoutine::None, 0, 0x00}, /* 539 */ \
    {SignatureKind::File, exactPatternStore + 11804, 16, "Akuku-1", RepairRoutine::None, 0, 0x00}, /* 540 */ \
    {SignatureKind::File, exactPatternStore + 11820, 20, "Alabama-1", RepairRoutine::None, 0, 0x00}, /* 541 */ \
    {SignatureKind::File, exactPatternStore + 11840, 24, "Aladdin-1", RepairRoutine::None, 0, 0x00}, /* 542 */ \
    {SignatureKind::File, exactPatternStore + 11864, 25, "Alar-2", RepairRoutine::None, 0, 0x00}, /* 543 */ \
    {SignatureKind::File, exactPatternStore + 11889, 21, "Albania-1", RepairRoutine::None, 0, 0x00}, /* 544 */ \
    {SignatureKind::File, exactPatternStore + 11910, 21, "Ale-1", RepairRoutine::None, 0, 0x00}, /* 545 */ \
    {SignatureKind::File, exactPatternStore + 11931, 24, "Alert-1", RepairRoutine::None, 0, 0x00}, /* 546 */ \
    {SignatureKind::File, exactPatternStore + 11955, 24, "Alex-3", RepairRoutine::None, 0, 0x00}, /* 547 */ \
    {SignatureKind::File, exactPatternStore + 11979, 24, "Alfons-1", RepairRoutine::None, 0, 0x00}, /* 548 */ \
    {SignatureKind::File, exactPatternStore + 12003, 23, "Alho-1", RepairRoutine::None, 0, 0x00}, /* 549 */ \
    {SignatureKind::File, exactPatternStore + 12026, 24, "Alien-1", RepairRoutine::None, 0, 0x00}, /* 550 */ \
    {SignatureKind::File, exactPatternStore + 12050, 24, "Alien_II-1", RepairRoutine::None, 0, 0x00}, /* 551 */ \
    {SignatureKind::File, exactPatternStore + 12074, 24, "Aline-1", RepairRoutine::None, 0, 0x00}, /* 552 */ \
    {SignatureKind::File, exactPatternStore + 12098, 24, "All-1", RepairRoutine::None, 0, 0x00}, /* 553 */ \
    {SignatureKind::File, exactPatternStore + 12122, 24, "Alla-1", RepairRoutine::None, 0, 0x00}, /* 554 */ \
    {SignatureKind::File, exactPatternStore + 12146, 24, "AllThings-1", RepairRoutine::None, 0, 0x00}, /* 555 */ \
    {SignatureKind::File, exactPatternStore + 12170, 24, "Almavir-1", RepairRoutine::None, 0, 0x00}, /* 556 */ \
    {SignatureKind::File, exactPatternStore + 12194, 24, "AlphaStrike-1", RepairRoutine::None, 0, 0x00}, /* 557 */ \
    {SignatureKind::File, exactPatternStore + 12218, 24, "AlphaVirus-1", RepairRoutine::None, 0, 0x00}, /* 558 */ \
    {SignatureKind::File, exactPatternStore + 12242, 24, "Already-1", RepairRoutine::None, 0, 0x00}, /* 559 */ \
    {SignatureKind::File, exactPatternStore + 12266, 24, "Altx-1", RepairRoutine::None, 0, 0x00}, /* 560 */ \
    {SignatureKind::File, exactPatternStore + 12290, 24, "Alxe-1", RepairRoutine::None, 0, 0x00}, /* 561 */ \
    {SignatureKind::File, exactPatternStore + 12314, 24, "Am-1", RepairRoutine::None, 0, 0x00}, /* 562 */ \
    {SignatureKind::File, exactPatternStore + 12338, 24, "Aman-1", RepairRoutine::None, 0, 0x00}, /* 563 */ \
    {SignatureKind::File, exactPatternStore + 12362, 21, "AmazonQueen-1", RepairRoutine::None, 0, 0x00}, /* 564 */ \
    {SignatureKind::File, exactPatternStore + 12383, 24, "Amber-2", RepairRoutine::None, 0, 0x00}, /* 565 */ \
    {SignatureKind::File, exactPatternStore + 12407, 15, "Ambulance-1", RepairRoutine::None, 0, 0x00}, /* 566 */ \
    {SignatureKind::File, exactPatternStore + 12422, 22, "Ambulance_II-1", RepairRoutine::None, 0, 0x00}, /* 567 */ \
    {SignatureKind::File, exactPatternStore + 12444, 24, "Amed-1", RepairRoutine::None, 0, 0x00}, /* 568 */ \
    {SignatureKind::File, exactPatternStore + 12468, 22, "AMorph-1", RepairRoutine::None, 0, 0x00}, /* 569 */ \
    {SignatureKind::File, exactPatternStore + 12490, 14, "Amstrad-1", RepairRoutine::None, 0, 0x00}, /* 570 */ \
    {SignatureKind::File, exactPatternStore + 12504, 24, "Amuck-1", RepairRoutine::None, 0, 0x00}, /* 571 */ \
    {SignatureKind::File, exactPatternStore + 12528, 24, "Amz-1", RepairRoutine::None, 0, 0x00}, /* 572 */ \
    {SignatureKind::File, exactPatternStore + 12552, 24, "Anad-1", RepairRoutine::None, 0, 0x00}, /* 573 */ \
    {SignatureKind::File, exactPatternStore + 12576, 24, "Anarchy-6", RepairRoutine::None, 0, 0x00}, /* 574 */ \
    {SignatureKind::File, exactPatternStore + 12600, 15, "Anarkia-1", RepairRoutine::None, 0, 0x00}, /* 575 */ \
    {SignatureKind::File, exactPatternStore + 12615, 24, "Andreas-1", RepairRoutine::None, 0, 0x00}, /* 576 */ \
    {SignatureKind::File, exactPatternStore + 12639, 24, "Andrev-1", RepairRoutine::None, 0, 0x00}, /* 577 */ \
    {SignatureKind::File, exactPatternStore + 12663, 24, "Andromeda-1", RepairRoutine::None, 0, 0x00}, /* 578 */ \
    {SignatureKind::File, exactPatternStore + 12687, 24, "Andry-1", RepairRoutine::None, 0, 0x00}, /* 579 */ \
    {SignatureKind::File, exactPatternStore + 12711, 24, "Andy-1", RepairRoutine::None, 0, 0x00}, /* 580 */ \
    {SignatureKind::File, exactPatternStore + 12735, 22, "Angarsk-1", RepairRoutine::None, 0, 0x00}, /* 581 */ \
    {SignatureKind::File, exactPatternStore + 12757, 24, "Angel-1", RepairRoutine::None, 0, 0x00}, /* 582 */ \
    {SignatureKind::File, exactPatternStore + 12781, 24, "Anger-1", RepairRoutine::None, 0, 0x00}, /* 583 */ \
    {SignatureKind::File, exactPatternStore + 12805, 24, "Angry-1", RepairRoutine::None, 0, 0x00}, /* 584 */ \
    {SignatureKind::File, exactPatternStore + 12829, 24, "AngryBoy-1", RepairRoutine::None, 0, 0x00}, /* 585 */ \
    {SignatureKind::File, exactPatternStore + 12853, 24, "Aniav-1", RepairRoutine::None, 0, 0x00}, /* 586 */ \
    {SignatureKind::File, exactPatternStore + 12877, 24, "Animality-1", RepairRoutine::None, 0, 0x00}, /* 587 */ \
    {SignatureKind::File, exactPatternStore + 12901, 24, "Aniver-1", RepairRoutine::None, 0, 0x00}, /* 588 */ \
    {SignatureKind::File, exactPatternStore + 12925, 24, "Anke-1", RepairRoutine::None, 0, 0x00}, /* 589 */ \
    {SignatureKind::File, exactPatternStore + 12949, 20, "Anna-1", RepairRoutine::None, 0, 0x00}, /* 590 */ \
    {SignatureKind::File, exactPatternStore + 12969, 23, "Annihilator-2", RepairRoutine::None, 0, 0x00}, /* 591 */ \
    {SignatureKind::File, exactPatternStore + 12992, 21, "Anomaly-1", RepairRoutine::None, 0, 0x00}, /* 592 */ \
    {SignatureKind::File, exactPatternStore + 13013, 24, "ANSI-1", RepairRoutine::None, 0, 0x00}, /* 593 */ \
    {SignatureKind::File, exactPatternStore + 13037, 14, "Anthrax-1", RepairRoutine::None, 0, 0x00}, /* 594 */ \
    {SignatureKind::File, exactPatternStore + 13051, 24, "Anti-1", RepairRoutine::None, 0, 0x00}, /* 595 */ \
    {SignatureKind::File, exactPatternStore + 13075, 16, "Anti_Christ-1", RepairRoutine::None, 0, 0x00}, /* 596 */ \
    {SignatureKind::File, exactPatternStore + 13091, 24, "AntiARJ-1", RepairRoutine::None, 0, 0x00}, /* 597 */ \
    {SignatureKind::File, exactPatternStore + 13115, 23, "AntiAVP-1", RepairRoutine::None, 0, 0x00}, /* 598 */ \
    {SignatureKind::File, exactPatternStore + 13138, 24, "AntiBasic-1", RepairRoutine::None, 0, 0x00}, /* 599 */ \
    {SignatureKind::File, exactPatternStore + 13162, 16, "AntiCAD-1", RepairRoutine::None, 0, 0x00}, /* 600 */ \
    {SignatureKind::File, exactPatternStore + 13178, 24, "AntiEta-1", RepairRoutine::None, 0, 0x00}, /* 601 */ \
    {SignatureKind::File, exactPatternStore + 13202, 24, "AntiFort-4", RepairRoutine::None, 0, 0x00}, /* 602 */ \
    {SignatureKind::File, exactPatternStore + 13226, 22, "AntiMIT-1", RepairRoutine::None, 0, 0x00}, /* 603 */ \
    {SignatureKind::File, exactPatternStore + 13248, 15, "Antimon-1", RepairRoutine::None, 0, 0x00}, /* 604 */ \
    {SignatureKind::File, exactPatternStore + 13263, 24, "AntiMouse-1", RepairRoutine::None, 0, 0x00}, /* 605 */ \
    {SignatureKind::File, exactPatternStore + 13287, 23, "AntiPas-1", RepairRoutine::None, 0, 0x00}, /* 606 */ \
    {SignatureKind::File, exactPatternStore + 13310, 24, "AntiPascal-1", RepairRoutine::None, 0, 0x00}, /* 607 */ \
    {SignatureKind::File, exactPatternStore + 13334, 24, "Antiscan-1", RepairRoutine::None, 0, 0x00}, /* 608 */ \
    {SignatureKind::File, exactPatternStore + 13358, 24, "AntiTrace-1", RepairRoutine::None, 0, 0x00}, /* 609 */ \
    {SignatureKind::File, exactPatternStore + 13382, 24, "AntiWin-1", RepairRoutine::None, 0, 0x00}, /* 610 */ \
    {SignatureKind::File, exactPatternStore + 13406, 24, "AntiWin_III-1", RepairRoutine::None, 0, 0x00}, /* 611 */ \
    {SignatureKind::File, exactPatternStore + 13430, 24, "Antiy-1", RepairRoutine::None, 0, 0x00}, /* 612 */ \
    {SignatureKind::File, exactPatternStore + 13454, 20, "Anto-1", RepairRoutine::None, 0, 0x00}, /* 613 */ \
    {SignatureKind::File, exactPatternStore + 13474, 24, "AO-1", RepairRoutine::None, 0, 0x00}, /* 614 */ \
    {SignatureKind::File, exactPatternStore + 13498, 24, "AOD-1", RepairRoutine::None, 0, 0x00}, /* 615 */ \
    {SignatureKind::File, exactPatternStore + 13522, 24, "AOL-63", RepairRoutine::None, 0, 0x00}, /* 616 */ \
    {SignatureKind::File, exactPatternStore + 13546, 24, "AOS-1", RepairRoutine::None, 0, 0x00}, /* 617 */ \
    {SignatureKind::File, exactPatternStore + 13570, 24, "AOS_II-1", RepairRoutine::None, 0, 0x00}, /* 618 */ \
    {SignatureKind::File, exactPatternStore + 13594, 24, "ApacheWarrior-1", RepairRoutine::None, 0, 0x00}, /* 619 */ \
    {SignatureKind::File, exactPatternStore + 13618, 24, "Ape-1", RepairRoutine::None, 0, 0x00}, /* 620 */ \
    {SignatureKind::File, exactPatternStore + 13642, 24, "Apo-1", RepairRoutine::None, 0, 0x00}, /* 621 */ \
    {SignatureKind::File, exactPatternStore + 13666, 24, "Apparition-1", RepairRoutine::None, 0, 0x00}, /* 622 */ \
    {SignatureKind::File, exactPatternStore + 13690, 24, "Appe-1", RepairRoutine::None, 0, 0x00}, /* 623 */ \
    {SignatureKind::File, exactPatternStore + 13714, 15, "April-1", RepairRoutine::None, 0, 0x00}, /* 624 */ \
    {SignatureKind::File, exactPatternStore + 13729, 24, "April1st-1", RepairRoutine::None, 0, 0x00}, /* 625 */ \
    {SignatureKind::File, exactPatternStore + 13753, 24, "April30-1", RepairRoutine::None, 0, 0x00}, /* 626 */ \
    {SignatureKind::File, exactPatternStore + 13777, 24, "April4-1", RepairRoutine::None, 0, 0x00}, /* 627 */ \
    {SignatureKind::File, exactPatternStore + 13801, 24, "April_1st-1", RepairRoutine::None, 0, 0x00}, /* 628 */ \
    {SignatureKind::File, exactPatternStore + 13825, 24, "Arara-2", RepairRoutine::None, 0, 0x00}, /* 629 */ \
    {SignatureKind::File, exactPatternStore + 13849, 24, "Arch-1", RepairRoutine::None, 0, 0x00}, /* 630 */ \
    {SignatureKind::File, exactPatternStore + 13873, 24, "Archiver-1", RepairRoutine::None, 0, 0x00}, /* 631 */ \
    {SignatureKind::File, exactPatternStore + 13897, 24, "Arcs-1", RepairRoutine::None, 0, 0x00}, /* 632 */ \
    {SignatureKind::File, exactPatternStore + 13921, 24, "ARCV-15", RepairRoutine::None, 0, 0x00}, /* 633 */ \
    {SignatureKind::File, exactPatternStore + 13945, 24, "ARCV_Made-1", RepairRoutine::None, 0, 0x00}, /* 634 */ \
    {SignatureKind::File, exactPatternStore + 13969, 24, "Aref-1", RepairRoutine::None, 0, 0x00}, /* 635 */ \
    {SignatureKind::File, exactPatternStore + 13993, 24, "Areopag-1", RepairRoutine::None, 0, 0x00}, /* 636 */ \
    {SignatureKind::File, exactPatternStore + 14017, 24, "Argentina-1", RepairRoutine::None, 0, 0x00}, /* 637 */ \
    {SignatureKind::File, exactPatternStore + 14041, 24, "Ari-1", RepairRoutine::None, 0, 0x00}, /* 638 */ \
    {SignatureKind::File, exactPatternStore + 14065, 24, "Worm.Arica-1", RepairRoutine::None, 0, 0x00}, /* 639 */ \
    {SignatureKind::File, exactPatternStore + 14089, 24, "ArjGuru-1", RepairRoutine::None, 0, 0x00}, /* 640 */ \
    {SignatureKind::File, exactPatternStore + 14113, 24, "Armageddon-1", RepairRoutine::None, 0, 0x00}, /* 641 */ \
    {SignatureKind::File, exactPatternStore + 14137, 24, "Arme-1", RepairRoutine::None, 0, 0x00}, /* 642 */ \
    {SignatureKind::File, exactPatternStore + 14161, 24, "Armee-1", RepairRoutine::None, 0, 0x00}, /* 643 */ \
    {SignatureKind::File, exactPatternStore + 14185, 21, "ArmyBoots-1", RepairRoutine::None, 0, 0x00}, /* 644 */ \
    {SignatureKind::File, exactPatternStore + 14206, 24, "Arusiek-1", RepairRoutine::None, 0, 0x00}, /* 645 */ \
    {SignatureKind::File, exactPatternStore + 14230, 24, "AS-1", RepairRoutine::None, 0, 0x00}, /* 646 */ \
    {SignatureKind::File, exactPatternStore + 14254, 23, "Ash-1", RepairRoutine::None, 0, 0x00}, /* 647 */ \
    {SignatureKind::File, exactPatternStore + 14277, 16, "Ashar-1", RepairRoutine::None, 0, 0x00}, /* 648 */ \
    {SignatureKind::File, exactPatternStore + 14293, 24, "AsmVirus-1", RepairRoutine::None, 0, 0x00}, /* 649 */ \
    {SignatureKind::File, exactPatternStore + 14317, 24, "Assassin-1", RepairRoutine::None, 0, 0x00}, /* 650 */ \
    {SignatureKind::File, exactPatternStore + 14341, 24, "Asscom-1", RepairRoutine::None, 0, 0x00}, /* 651 */ \
    {SignatureKind::File, exactPatternStore + 14365, 23, "Assignation-1", RepairRoutine::None, 0, 0x00}, /* 652 */ \
    {SignatureKind::File, exactPatternStore + 14388, 24, "AST-1", RepairRoutine::None, 0, 0x00}, /* 653 */ \
    {SignatureKind::File, exactPatternStore + 14412, 24, "Astra-1", RepairRoutine::None, 0, 0x00}, /* 654 */ \
    {SignatureKind::File, exactPatternStore + 14436, 24, "Astra_II-1", RepairRoutine::None, 0, 0x00}, /* 655 */ \
    {SignatureKind::File, exactPatternStore + 14460, 21, "Astron-1", RepairRoutine::None, 0, 0x00}, /* 656 */ \
    {SignatureKind::File, exactPatternStore + 14481, 22, "AT-1", RepairRoutine::None, 0, 0x00}, /* 657 */ \
    {SignatureKind::File, exactPatternStore + 14503, 24, "AT_II-2", RepairRoutine::None, 0, 0x00}, /* 658 */ \
    {SignatureKind::File, exactPatternStore + 14527, 22, "ATB-1", RepairRoutine::None, 0, 0x00}, /* 659 */ \
    {SignatureKind::File, exactPatternStore + 14549, 21, "Atest-1", RepairRoutine::None, 0, 0x00}, /* 660 */ \
    {SignatureKind::File, exactPatternStore + 14570, 24, "ATII-1", RepairRoutine::None, 0, 0x00}, /* 661 */ \
    {SignatureKind::File, exactPatternStore + 14594, 24, "Atom-1", RepairRoutine::None, 0, 0x00}, /* 662 */ \
    {SignatureKind::File, exactPatternStore + 14618, 24, "Atomic-2", RepairRoutine::None, 0, 0x00}, /* 663 */ \
    {SignatureKind::File, exactPatternStore + 14642, 24, "Attack-1", RepairRoutine::None, 0, 0x00}, /* 664 */ \
    {SignatureKind::File, exactPatternStore + 14666, 16, "Attention-1", RepairRoutine::None, 0, 0x00}, /* 665 */ \
    {SignatureKind::File, exactPatternStore + 14682, 24, "Attitude-1", RepairRoutine::None, 0, 0x00}, /* 666 */ \
    {SignatureKind::File, exactPatternStore + 14706, 24, "Ausih-1", RepairRoutine::None, 0, 0x00}, /* 667 */ \
    {SignatureKind::File, exactPatternStore + 14730, 20, "Aussie-1", RepairRoutine::None, 0, 0x00}, /* 668 */ \
    {SignatureKind::File, exactPatternStore + 14750, 22, "Austin-1", RepairRoutine::None, 0, 0x00}, /* 669 */ \
    {SignatureKind::File, exactPatternStore + 14772, 24, "Austr-1", RepairRoutine::None, 0, 0x00}, /* 670 */ \
    {SignatureKind::File, exactPatternStore + 14796, 24, "Australian-1", RepairRoutine::None, 0, 0x00}, /* 671 */ \
    {SignatureKind::File, exactPatternStore + 14820, 24, "AustrPara-1", RepairRoutine::None, 0, 0x00}, /* 672 */ \
    {SignatureKind::File, exactPatternStore + 14844, 24, "AV_CK-1", RepairRoutine::None, 0, 0x00}, /* 673 */ \
    {SignatureKind::File, exactPatternStore + 14868, 24, "AVA-1", RepairRoutine::None, 0, 0x00}, /* 674 */ \
    {SignatureKind::File, exactPatternStore + 14892, 22, "Avalon-1", RepairRoutine::None, 0, 0x00}, /* 675 */ \
    {SignatureKind::File, exactPatternStore + 14914, 24, "Avatar-1", RepairRoutine::None, 0, 0x00}, /* 676 */ \
    {SignatureKind::File, exactPatternStore + 14938, 24, "AvatarAcid-1", RepairRoutine::None, 0, 0x00}, /* 677 */ \
    {SignatureKind::File, exactPatternStore + 14962, 24, "AvatarK-1", RepairRoutine::None, 0, 0x00}, /* 678 */ \
    {SignatureKind::File, exactPatternStore + 14986, 24, "AVCS-1", RepairRoutine::None, 0, 0x00}, /* 679 */ \
    {SignatureKind::File, exactPatternStore + 15010, 24, "Avenger-2", RepairRoutine::None, 0, 0x00}, /* 680 */ \
    {SignatureKind::File, exactPatternStore + 15034, 24, "AvFuck-1", RepairRoutine::None, 0, 0x00}, /* 681 */ \
    {SignatureKind::File, exactPatternStore + 15058, 24, "Avvaddon-1", RepairRoutine::None, 0, 0x00}, /* 682 */ \
    {SignatureKind::File, exactPatternStore + 15082, 24, "AWBW-1", RepairRoutine::None, 0, 0x00}, /* 683 */ \
    {SignatureKind::File, exactPatternStore + 15106, 24, "Awde-1", RepairRoutine::None, 0, 0x00}, /* 684 */ \
    {SignatureKind::File, exactPatternStore + 15130, 24, "AWVCK-1", RepairRoutine::None, 0, 0x00}, /* 685 */ \
    {SignatureKind::File, exactPatternStore + 15154, 24, "Axe-1", RepairRoutine::None, 0, 0x00}, /* 686 */ \
    {SignatureKind::File, exactPatternStore + 15178, 24, "AZ-1", RepairRoutine::None, 0, 0x00}, /* 687 */ \
    {SignatureKind::File, exactPatternStore + 15202, 24, "Azatoth-1", RepairRoutine::None, 0, 0x00}, /* 688 */ \
    {SignatureKind::File, exactPatternStore + 15226, 21, "Aznar-1", RepairRoutine::None, 0, 0x00}, /* 689 */ \
    {SignatureKind::File, exactPatternStore + 15247, 24, "Aztech-1", RepairRoutine::None, 0, 0x00}, /* 690 */ \
    {SignatureKind::File, exactPatternStore + 15271, 24, "B-1", RepairRoutine::None, 0, 0x00}, /* 691 */ \
    {SignatureKind::File, exactPatternStore + 15295, 16, "Baba-1", RepairRoutine::None, 0, 0x00}, /* 692 */ \
    {SignatureKind::File, exactPatternStore + 15311, 23, "Baba_470-1", RepairRoutine::None, 0, 0x00}, /* 693 */ \
    {SignatureKind::File, exactPatternStore + 15334, 23, "Baba_700-1", RepairRoutine::None, 0, 0x00}, /* 694 */ \
    {SignatureKind::File, exactPatternStore + 15357, 23, "Babe-1", RepairRoutine::None, 0, 0x00}, /* 695 */ \
    {SignatureKind::File, exactPatternStore + 15380, 24, "Baby-1", RepairRoutine::None, 0, 0x00}, /* 696 */ \
    {SignatureKind::File, exactPatternStore + 15404, 24, "Baby_L-1", RepairRoutine::None, 0, 0x00}, /* 697 */ \
    {SignatureKind::File, exactPatternStore + 15428, 24, "Bace-1", RepairRoutine::None, 0, 0x00}, /* 698 */ \
    {SignatureKind::File, exactPatternStore + 15452, 24, "Bach-1", RepairRoutine::None, 0, 0x00}, /* 699 */ \
    {SignatureKind::File, exactPatternStore + 15476, 24, "BachKhoa-3", RepairRoutine::None, 0, 0x00}, /* 700 */ \
    {SignatureKind::File, exactPatternStore + 15500, 21, "BackForm-1", RepairRoutine::None, 0, 0x00}, /* 701 */ \
    {SignatureKind::File, exactPatternStore + 15521, 24, "BackForm2000-1", RepairRoutine::None, 0, 0x00}, /* 702 */ \
    {SignatureKind::File, exactPatternStore + 15545, 16, "Backtime-1", RepairRoutine::None, 0, 0x00}, /* 703 */ \
    {SignatureKind::File, exactPatternStore + 15561, 22, "Bad-1", RepairRoutine::None, 0, 0x00}, /* 704 */ \
    {SignatureKind::File, exactPatternStore + 15583, 24, "Badbrain-1", RepairRoutine::None, 0, 0x00}, /* 705 */ \
    {SignatureKind::File, exactPatternStore + 15607, 22, "BadCOM-1", RepairRoutine::None, 0, 0x00}, /* 706 */ \
    {SignatureKind::File, exactPatternStore + 15629, 15, "BadGuy-1", RepairRoutine::None, 0, 0x00}, /* 707 */ \
    {SignatureKind::File, exactPatternStore + 15644, 24, "Badless-1", RepairRoutine::None, 0, 0x00}, /* 708 */ \
    {SignatureKind::File, exactPatternStore + 15668, 23, "BadSector-1", RepairRoutine::None, 0, 0x00}, /* 709 */ \
    {SignatureKind::File, exactPatternStore + 15691, 24, "BadSectors1-1", RepairRoutine::None, 0, 0x00}, /* 710 */ \
    {SignatureKind::File, exactPatternStore + 15715, 24, "BadSize-1", RepairRoutine::None, 0, 0x00}, /* 711 */ \
    {SignatureKind::File, exactPatternStore + 15739, 12, "BadTrack-1", RepairRoutine::None, 0, 0x00}, /* 712 */ \
    {SignatureKind::File, exactPatternStore + 15751, 24, "Bailey-1", RepairRoutine::None, 0, 0x00}, /* 713 */ \
    {SignatureKind::File, exactPatternStore + 15775, 24, "Ball-1", RepairRoutine::None, 0, 0x00}, /* 714 */ \
    {SignatureKind::File, exactPatternStore + 15799, 24, "Baloo-1", RepairRoutine::None, 0, 0x00}, /* 715 */ \
    {SignatureKind::File, exactPatternStore + 15823, 21, "BananaG-1", RepairRoutine::None, 0, 0x00}, /* 716 */ \
    {SignatureKind::File, exactPatternStore + 15844, 24, "Bandit-1", RepairRoutine::None, 0, 0x00}, /* 717 */ \
    {SignatureKind::File, exactPatternStore + 15868, 24, "BANE256A-1", RepairRoutine::None, 0, 0x00}, /* 718 */ \
    {SignatureKind::File, exactPatternStore + 15892, 24, "Barrotes-1", RepairRoutine::None, 0, 0x00}, /* 719 */ \
    {SignatureKind::File, exactPatternStore + 15916, 24, "BAS36504-1", RepairRoutine::None, 0, 0x00}, /* 720 */ \
    {SignatureKind::File, exactPatternStore + 15940, 16, "Base-1", RepairRoutine::None, 0, 0x00}, /* 721 */ \
    {SignatureKind::File, exactPatternStore + 15956, 21, "Basilisk-1", RepairRoutine::None, 0, 0x00}, /* 722 */ \
    {SignatureKind::File, exactPatternStore + 15977, 24, "Bat2Exec-1", RepairRoutine::None, 0, 0x00}, /* 723 */ \
    {SignatureKind::File, exactPatternStore + 16001, 24, "Batboy-1", RepairRoutine::None, 0, 0x00}, /* 724 */ \
    {SignatureKind::File, exactPatternStore + 16025, 24, "Batman-1", RepairRoutine::None, 0, 0x00}, /* 725 */ \
    {SignatureKind::File, exactPatternStore + 16049, 24, "Batman3-1", RepairRoutine::None, 0, 0x00}, /* 726 */ \
    {SignatureKind::File, exactPatternStore + 16073, 24, "Bcom-1", RepairRoutine::None, 0, 0x00}, /* 727 */ \
    {SignatureKind::File, exactPatternStore + 16097, 22, "Beast-4", RepairRoutine::None, 0, 0x00}, /* 728 */ \
    {SignatureKind::File, exactPatternStore + 16119, 24, "Beavis-1", RepairRoutine::None, 0, 0x00}, /* 729 */ \
    {SignatureKind::File, exactPatternStore + 16143, 16, "Bebe-1", RepairRoutine::None, 0, 0x00}, /* 730 */ \
    {SignatureKind::File, exactPatternStore + 16159, 24, "Beda-1", RepairRoutine::None, 0, 0x00}, /* 731 */ \
    {SignatureKind::File, exactPatternStore + 16183, 24, "Bee-1", RepairRoutine::None, 0, 0x00}, /* 732 */ \
    {SignatureKind::File, exactPatternStore + 16207, 24, "Beech-1", RepairRoutine::None, 0, 0x00}, /* 733 */ \
    {SignatureKind::File, exactPatternStore + 16231, 24, "Beer-1", RepairRoutine::None, 0, 0x00}, /* 734 */ \
    {SignatureKind::File, exactPatternStore + 16255, 24, "Beethoven-1", RepairRoutine::None, 0, 0x00}, /* 735 */ \
    {SignatureKind::File, exactPatternStore + 16279, 16, "Beijing-1", RepairRoutine::None, 0, 0x00}, /* 736 */ \
    {SignatureKind::File, exactPatternStore + 16295, 21, "Bel-1", RepairRoutine::None, 0, 0x00}, /* 737 */ \
    {SignatureKind::File, exactPatternStore + 16316, 24, "Belial-1", RepairRoutine::None, 0, 0x00}, /* 738 */ \
    {SignatureKind::File, exactPatternStore + 16340, 24, "Belirs-1", RepairRoutine::None, 0, 0x00}, /* 739 */ \
    {SignatureKind::File, exactPatternStore + 16364, 24, "Bengal-1", RepairRoutine::None, 0, 0x00}, /* 740 */ \
    {SignatureKind::File, exactPatternStore + 16388, 16, "Berg-1", RepairRoutine::None, 0, 0x00}, /* 741 */ \
    {SignatureKind::File, exactPatternStore + 16404, 24, "Berlin-1", RepairRoutine::None, 0, 0x00}, /* 742 */ \
    {SignatureKind::File, exactPatternStore + 16428, 24, "BerlinHQ-1", RepairRoutine::None, 0, 0x00}, /* 743 */ \
    {SignatureKind::File, exactPatternStore + 16452, 24, "Bero-1", RepairRoutine::None, 0, 0x00}, /* 744 */ \
    {SignatureKind::File, exactPatternStore + 16476, 24, "BetaBoys-1", RepairRoutine::None, 0, 0x00}, /* 745 */ \
    {SignatureKind::File, exactPatternStore + 16500, 15, "Beware-2", RepairRoutine::None, 0, 0x00}, /* 746 */ \
    {SignatureKind::File, exactPatternStore + 16515, 24, "BewareBug-1", RepairRoutine::None, 0, 0x00}, /* 747 */ \
    {SignatureKind::File, exactPatternStore + 16539, 22, "BFD-1", RepairRoutine::None, 0, 0x00}, /* 748 */ \
    {SignatureKind::File, exactPatternStore + 16561, 24, "Bhorse-1", RepairRoutine::None, 0, 0x00}, /* 749 */ \
    {SignatureKind::File, exactPatternStore + 16585, 21, "BigBang-1", RepairRoutine::None, 0, 0x00}, /* 750 */ \
    {SignatureKind::File, exactPatternStore + 16606, 21, "BigMouse-1", RepairRoutine::None, 0, 0x00}, /* 751 */ \
    {SignatureKind::File, exactPatternStore + 16627, 24, "BigRat-1", RepairRoutine::None, 0, 0x00}, /* 752 */ \
    {SignatureKind::File, exactPatternStore + 16651, 24, "Bingo-2", RepairRoutine::None, 0, 0x00}, /* 753 */ \
    {SignatureKind::File, exactPatternStore + 16675, 24, "Biohazard-1", RepairRoutine::None, 0, 0x00}, /* 754 */ \
    {SignatureKind::File, exactPatternStore + 16699, 24, "Bios-1", RepairRoutine::None, 0, 0x00}, /* 755 */ \
    {SignatureKind::File, exactPatternStore + 16723, 24, "Birgit-1", RepairRoutine::None, 0, 0x00}, /* 756 */ \
    {SignatureKind::File, exactPatternStore + 16747, 24, "Bishkek-1", RepairRoutine::None, 0, 0x00}, /* 757 */ \
    {SignatureKind::File, exactPatternStore + 16771, 23, "BitAddict-2", RepairRoutine::None, 0, 0x00}, /* 758 */ \
    {SignatureKind::File, exactPatternStore + 16794, 24, "Worm.BitAddict-1", RepairRoutine::None, 0, 0x00}, /* 759 */ \
    {SignatureKind::File, exactPatternStore + 16818, 24, "Bizarre-1", RepairRoutine::None, 0, 0x00}, /* 760 */ \
    {SignatureKind::File, exactPatternStore + 16842, 24, "BJVC-1", RepairRoutine::None, 0, 0x00}, /* 761 */ \
    {SignatureKind::File, exactPatternStore + 16866, 24, "Bla-1", RepairRoutine::None, 0, 0x00}, /* 762 */ \
    {SignatureKind::File, exactPatternStore + 16890, 21, "Black-1", RepairRoutine::None, 0, 0x00}, /* 763 */ \
    {SignatureKind::File, exactPatternStore + 16911, 24, "BlackHack-2", RepairRoutine::None, 0, 0x00}, /* 764 */ \
    {SignatureKind::File, exactPatternStore + 16935, 14, "BlackJack-1", RepairRoutine::None, 0, 0x00}, /* 765 */ \
    {SignatureKind::File, exactPatternStore + 16949, 24, "BlackJec-1", RepairRoutine::None, 0, 0x00}, /* 766 */ \
    {SignatureKind::File, exactPatternStore + 16973, 25, "Blacksun-1", RepairRoutine::None, 0, 0x00}, /* 767 */ \
    {SignatureKind::File, exactPatternStore + 16998, 24, "BlackTid-1", RepairRoutine::None, 0, 0x00}, /* 768 */ \
    {SignatureKind::File, exactPatternStore + 17022, 16, "BlackWiz-1", RepairRoutine::None, 0, 0x00}, /* 769 */ \
    {SignatureKind::File, exactPatternStore + 17038, 24, "BlackWizard-1", RepairRoutine::None, 0, 0x00}, /* 770 */ \
    {SignatureKind::File, exactPatternStore + 17062, 24, "BladeRunner-1", RepairRoutine::None, 0, 0x00}, /* 771 */ \
    {SignatureKind::File, exactPatternStore + 17086, 24, "Blaze-1", RepairRoutine::None, 0, 0x00}, /* 772 */ \
    {SignatureKind::File, exactPatternStore + 17110, 24, "Blin-1", RepairRoutine::None, 0, 0x00}, /* 773 */ \
    {SignatureKind::File, exactPatternStore + 17134, 24, "Blind-1", RepairRoutine::None, 0, 0x00}, /* 774 */ \
    {SignatureKind::File, exactPatternStore + 17158, 24, "Blink-1", RepairRoutine::None, 0, 0x00}, /* 775 */ \
    {SignatureKind::File, exactPatternStore + 17182, 16, "Blood-1", RepairRoutine::None, 0, 0x00}, /* 776 */ \
    {SignatureKind::File, exactPatternStore + 17198, 23, "Bloodlus-1", RepairRoutine::None, 0, 0x00}, /* 777 */ \
    {SignatureKind::File, exactPatternStore + 17221, 24, "BloodLust-1", RepairRoutine::None, 0, 0x00}, /* 778 */ \
    {SignatureKind::File, exactPatternStore + 17245, 24, "Bloodrag-1", RepairRoutine::None, 0, 0x00}, /* 779 */ \
    {SignatureKind::File, exactPatternStore + 17269, 24, "BlueNine-1", RepairRoutine::None, 0, 0x00}, /* 780 */ \
    {SignatureKind::File, exactPatternStore + 17293, 24, "Blurp-1", RepairRoutine::None, 0, 0x00}, /* 781 */ \
    {SignatureKind::File, exactPatternStore + 17317, 24, "BMBB-1", RepairRoutine::None, 0, 0x00}, /* 782 */ \
    {SignatureKind::File, exactPatternStore + 17341, 24, "BMS-1", RepairRoutine::None, 0, 0x00}, /* 783 */ \
    {SignatureKind::File, exactPatternStore + 17365, 24, "BNB-1", RepairRoutine::None, 0, 0x00}, /* 784 */ \
    {SignatureKind::File, exactPatternStore + 17389, 22, "Bob-1", RepairRoutine::None, 0, 0x00}, /* 785 */ \
    {SignatureKind::File, exactPatternStore + 17411, 23, "Bobas-1", RepairRoutine::None, 0, 0x00}, /* 786 */ \
    {SignatureKind::File, exactPatternStore + 17434, 24, "Bobby-1", RepairRoutine::None, 0, 0x00}, /* 787 */ \
    {SignatureKind::File, exactPatternStore + 17458, 24, "Bobo-1", RepairRoutine::None, 0, 0x00}, /* 788 */ \
    {SignatureKind::File, exactPatternStore + 17482, 24, "Bog-1", RepairRoutine::None, 0, 0x00}, /* 789 */ \
    {SignatureKind::File, exactPatternStore + 17506, 24, "Bolero-1", RepairRoutine::None, 0, 0x00}, /* 790 */ \
    {SignatureKind::File, exactPatternStore + 17530, 24, "Bomb-1", RepairRoutine::None, 0, 0x00}, /* 791 */ \
    {SignatureKind::File, exactPatternStore + 17554, 21, "Bomber-1", RepairRoutine::None, 0, 0x00}, /* 792 */ \
    {SignatureKind::File, exactPatternStore + 17575, 24, "Bombole-1", RepairRoutine::None, 0, 0x00}, /* 793 */ \
    {SignatureKind::File, exactPatternStore + 17599, 24, "Bony1373-1", RepairRoutine::None, 0, 0x00}, /* 794 */ \
    {SignatureKind::File, exactPatternStore + 17623, 24, "BOO-3", RepairRoutine::None, 0, 0x00}, /* 795 */ \
    {SignatureKind::File, exactPatternStore + 17647, 24, "BookKiller-1", RepairRoutine::None, 0, 0x00}, /* 796 */ \
    {SignatureKind::File, exactPatternStore + 17671, 24, "Boom-2", RepairRoutine::None, 0, 0x00}, /* 797 */ \
    {SignatureKind::File, exactPatternStore + 17695, 24, "Boot-1", RepairRoutine::None, 0, 0x00}, /* 798 */ \
    {SignatureKind::File, exactPatternStore + 17719, 24, "BootEXE-1", RepairRoutine::None, 0, 0x00}, /* 799 */ \
    {SignatureKind::File, exactPatternStore + 17743, 17, "BootKiller-1", RepairRoutine::None, 0, 0x00}, /* 800 */ \
    {SignatureKind::File, exactPatternStore + 17760, 24, "BootSectorDr-1", RepairRoutine::None, 0, 0x00}, /* 801 */ \
    {SignatureKind::File, exactPatternStore + 17784, 24, "Bored-1", RepairRoutine::None, 0, 0x00}, /* 802 */ \
    {SignatureKind::File, exactPatternStore + 17808, 24, "Borg-2", RepairRoutine::None, 0, 0x00}, /* 803 */ \
    {SignatureKind::File, exactPatternStore + 17832, 24, "Born2Loose-2", RepairRoutine::None, 0, 0x00}, /* 804 */ \
    {SignatureKind::File, exactPatternStore + 17856, 24, "Bosnia-1", RepairRoutine::None, 0, 0x00}, /* 805 */ \
    {SignatureKind::File, exactPatternStore + 17880, 24, "Boso-1", RepairRoutine::None, 0, 0x00}, /* 806 */ \
    {SignatureKind::File, exactPatternStore + 17904, 24, "Bowl-1", RepairRoutine::None, 0, 0x00}, /* 807 */ \
    {SignatureKind::File, exactPatternStore + 17928, 24, "Boxes-1", RepairRoutine::None, 0, 0x00}, /* 808 */ \
    {SignatureKind::File, exactPatternStore + 17952, 15, "Boys-1", RepairRoutine::None, 0, 0x00}, /* 809 */ \
    {SignatureKind::File, exactPatternStore + 17967, 21, "BR-1", RepairRoutine::None, 0, 0x00}, /* 810 */ \
    {SignatureKind::File, exactPatternStore + 17988, 20, "Brackets-1", RepairRoutine::None, 0, 0x00}, /* 811 */ \
    {SignatureKind::File, exactPatternStore + 18008, 24, "Bravo-1", RepairRoutine::None, 0, 0x00}, /* 812 */ \
    {SignatureKind::File, exactPatternStore + 18032, 21, "Breeder-3", RepairRoutine::None, 0, 0x00}, /* 813 */ \
    {SignatureKind::File, exactPatternStore + 18053, 24, "Breeze-1", RepairRoutine::None, 0, 0x00}, /* 814 */ \
    {SignatureKind::File, exactPatternStore + 18077, 12, "Brenda-1", RepairRoutine::None, 0, 0x00}, /* 815 */ \
    {SignatureKind::File, exactPatternStore + 18089, 24, "Breonic-1", RepairRoutine::None, 0, 0x00}, /* 816 */ \
    {SignatureKind::File, exactPatternStore + 18113, 24, "Brian-1", RepairRoutine::None, 0, 0x00}, /* 817 */ \
    {SignatureKind::File, exactPatternStore + 18137, 24, "Brontozavr-1", RepairRoutine::None, 0, 0x00}, /* 818 */ \
    {SignatureKind::File, exactPatternStore + 18161, 24, "Brotherhood-1", RepairRoutine::None, 0, 0x00}, /* 819 */ \
    {SignatureKind::File, exactPatternStore + 18185, 22, "Brothers-1", RepairRoutine::None, 0, 0x00}, /* 820 */ \
    {SignatureKind::File, exactPatternStore + 18207, 24, "Brownie-1", RepairRoutine::None, 0, 0x00}, /* 821 */ \
    {SignatureKind::File, exactPatternStore + 18231, 24, "BrPI-1", RepairRoutine::None, 0, 0x00}, /* 822 */ \
    {SignatureKind::File, exactPatternStore + 18255, 24, "Brr-1", RepairRoutine::None, 0, 0x00}, /* 823 */ \
    {SignatureKind::File, exactPatternStore + 18279, 24, "Brutus-1", RepairRoutine::None, 0, 0x00}, /* 824 */ \
    {SignatureKind::File, exactPatternStore + 18303, 23, "Bryansk-1", RepairRoutine::None, 0, 0x00}, /* 825 */ \
    {SignatureKind::File, exactPatternStore + 18326, 24, "BSMem-1", RepairRoutine::None, 0, 0x00}, /* 826 */ \
    {SignatureKind::File, exactPatternStore + 18350, 24, "Btg-1", RepairRoutine::None, 0, 0x00}, /* 827 */ \
    {SignatureKind::File, exactPatternStore + 18374, 24, "Bubble-1", RepairRoutine::None, 0, 0x00}, /* 828 */ \
    {SignatureKind::File, exactPatternStore + 18398, 24, "Bubonic-1", RepairRoutine::None, 0, 0x00}, /* 829 */ \
    {SignatureKind::File, exactPatternStore + 18422, 24, "Buddy-2", RepairRoutine::None, 0, 0x00}, /* 830 */ \
    {SignatureKind::File, exactPatternStore + 18446, 24, "Budo-1", RepairRoutine::None, 0, 0x00}, /* 831 */ \
    {SignatureKind::File, exactPatternStore + 18470, 24, "Bugger-1", RepairRoutine::None, 0, 0x00}, /* 832 */ \
    {SignatureKind::File, exactPatternStore + 18494, 24, "BugHunter-1", RepairRoutine::None, 0, 0x00}, /* 833 */ \
    {SignatureKind::File, exactPatternStore + 18518, 24, "BugsBunny-1", RepairRoutine::None, 0, 0x00}, /* 834 */ \
    {SignatureKind::File, exactPatternStore + 18542, 15, "Bulgarian-1", RepairRoutine::None, 0, 0x00}, /* 835 */ \
    {SignatureKind::File, exactPatternStore + 18557, 23, "Bulgarian123-1", RepairRoutine::None, 0, 0x00}, /* 836 */ \
    {SignatureKind::File, exactPatternStore + 18580, 24, "Bumble-1", RepairRoutine::None, 0, 0x00}, /* 837 */ \
    {SignatureKind::File, exactPatternStore + 18604, 24, "Bunter-1", RepairRoutine::None, 0, 0x00}, /* 838 */ \
    {SignatureKind::File, exactPatternStore + 18628, 23, "Bupt-2", RepairRoutine::None, 0, 0x00}, /* 839 */ \
    {SignatureKind::File, exactPatternStore + 18651, 24, "Burger-1", RepairRoutine::None, 0, 0x00}, /* 840 */ \
    {SignatureKind::File, exactPatternStore + 18675, 15, "Burghofer-1", RepairRoutine::None, 0, 0x00}, /* 841 */ \
    {SignatureKind::File, exactPatternStore + 18690, 20, "Burglar-1", RepairRoutine::None, 0, 0x00}, /* 842 */ \
    {SignatureKind::File, exactPatternStore + 18710, 24, "Burma-1", RepairRoutine::None, 0, 0x00}, /* 843 */ \
    {SignatureKind::File, exactPatternStore + 18734, 24, "BusMouse-1", RepairRoutine::None, 0, 0x00}, /* 844 */ \
    {SignatureKind::File, exactPatternStore + 18758, 24, "Buttr-1", RepairRoutine::None, 0, 0x00}, /* 845 */ \
    {SignatureKind::File, exactPatternStore + 18782, 24, "Buz-1", RepairRoutine::None, 0, 0x00}, /* 846 */ \
    {SignatureKind::File, exactPatternStore + 18806, 24, "BV-2", RepairRoutine::None, 0, 0x00}, /* 847 */ \
    {SignatureKind::File, exactPatternStore + 18830, 24, "BVOne-1", RepairRoutine::None, 0, 0x00}, /* 848 */ \
    {SignatureKind::File, exactPatternStore + 18854, 24, "BW-1", RepairRoutine::None, 0, 0x00}, /* 849 */ \
    {SignatureKind::File, exactPatternStore + 18878, 24, "BW_Mayberry-1", RepairRoutine::None, 0, 0x00}, /* 850 */ \
    {SignatureKind::File, exactPatternStore + 18902, 24, "BWE-1", RepairRoutine::None, 0, 0x00}, /* 851 */ \
    {SignatureKind::File, exactPatternStore + 18926, 24, "Byaka-1", RepairRoutine::None, 0, 0x00}, /* 852 */ \
    {SignatureKind::File, exactPatternStore + 18950, 24, "Bye-1", RepairRoutine::None, 0, 0x00}, /* 853 */ \
    {SignatureKind::File, exactPatternStore + 18974, 24, "ByRen-1", RepairRoutine::None, 0, 0x00}, /* 854 */ \
    {SignatureKind::File, exactPatternStore + 18998, 24, "ByteSV-1", RepairRoutine::None, 0, 0x00}, /* 855 */ \
    {SignatureKind::File, exactPatternStore + 19022, 24, "ByteWipe-1", RepairRoutine::None, 0, 0x00}, /* 856 */ \
    {SignatureKind::File, exactPatternStore + 19046, 24, "Byworm-5", RepairRoutine::None, 0, 0x00}, /* 857 */ \
    {SignatureKind::File, exactPatternStore + 19070, 24, "Bzz-1", RepairRoutine::None, 0, 0x00}, /* 858 */ \
    {SignatureKind::File, exactPatternStore + 19094, 24, "C-1", RepairRoutine::None, 0, 0x00}, /* 859 */ \
    {SignatureKind::File, exactPatternStore + 19118, 24, "C1992-1", RepairRoutine::None, 0, 0x00}, /* 860 */ \
    {SignatureKind::File, exactPatternStore + 19142, 22, "C_Tiny-1", RepairRoutine::None, 0, 0x00}, /* 861 */ \
    {SignatureKind::File, exactPatternStore + 19164, 24, "CACA-1", RepairRoutine::None, 0, 0x00}, /* 862 */ \
    {SignatureKind::File, exactPatternStore + 19188, 22, "Caco-1", RepairRoutine::None, 0, 0x00}, /* 863 */ \
    {SignatureKind::File, exactPatternStore + 19210, 14, "CAD-1", RepairRoutine::None, 0, 0x00}, /* 864 */ \
    {SignatureKind::File, exactPatternStore + 19224, 24, "Cagliary-1", RepairRoutine::None, 0, 0x00}, /* 865 */ \
    {SignatureKind::File, exactPatternStore + 19248, 24, "Camel-1", RepairRoutine::None, 0, 0x00}, /* 866 */ \
    {SignatureKind::File, exactPatternStore + 19272, 24, "Camilo-1", RepairRoutine::None, 0, 0x00}, /* 867 */ \
    {SignatureKind::File, exactPatternStore + 19296, 24, "Canadian-1", RepairRoutine::None, 0, 0x00}, /* 868 */ \
    {SignatureKind::File, exactPatternStore + 19320, 24, "Cancenbero-1", RepairRoutine::None, 0, 0x00}, /* 869 */ \
    {SignatureKind::File, exactPatternStore + 19344, 14, "Cancer-1", RepairRoutine::None, 0, 0x00}, /* 870 */ \
    {SignatureKind::File, exactPatternStore + 19358, 24, "Cancerbero-1", RepairRoutine::None, 0, 0x00}, /* 871 */ \
    {SignatureKind::File, exactPatternStore + 19382, 24, "Cannabis-2", RepairRoutine::None, 0, 0x00}, /* 872 */ \
    {SignatureKind::File, exactPatternStore + 19406, 20, "Cannabis_II-1", RepairRoutine::None, 0, 0x00}, /* 873 */ \
    {SignatureKind::File, exactPatternStore + 19426, 24, "Cannibal-1", RepairRoutine::None, 0, 0x00}, /* 874 */ \
    {SignatureKind::File, exactPatternStore + 19450, 24, "Caos-1", RepairRoutine::None, 0, 0x00}, /* 875 */ \
    {SignatureKind::File, exactPatternStore + 19474, 24, "Capicua-1", RepairRoutine::None, 0, 0x00}, /* 876 */ \
    {SignatureKind::File, exactPatternStore + 19498, 14, "CaptainTrips-1", RepairRoutine::None, 0, 0x00}, /* 877 */ \
    {SignatureKind::File, exactPatternStore + 19512, 24, "Car-1", RepairRoutine::None, 0, 0x00}, /* 878 */ \
    {SignatureKind::File, exactPatternStore + 19536, 15, "CARA-1", RepairRoutine::None, 0, 0x00}, /* 879 */ \
    {SignatureKind::File, exactPatternStore + 19551, 24, "Caramon-1", RepairRoutine::None, 0, 0x00}, /* 880 */ \
    {SignatureKind::File, exactPatternStore + 19575, 24, "CARBUNCA-1", RepairRoutine::None, 0, 0x00}, /* 881 */ \
    {SignatureKind::File, exactPatternStore + 19599, 22, "Carbuncle-1", RepairRoutine::None, 0, 0x00}, /* 882 */ \
    {SignatureKind::File, exactPatternStore + 19621, 21, "Career-1", RepairRoutine::None, 0, 0x00}, /* 883 */ \
    {SignatureKind::File, exactPatternStore + 19642, 24, "Carnage-1", RepairRoutine::None, 0, 0x00}, /* 884 */ \
    {SignatureKind::File, exactPatternStore + 19666, 24, "Carriers-1", RepairRoutine::None, 0, 0x00}, /* 885 */ \
    {SignatureKind::File, exactPatternStore + 19690, 24, "CarryOn-1", RepairRoutine::None, 0, 0x00}, /* 886 */ \
    {SignatureKind::File, exactPatternStore + 19714, 24, "Carzy-1", RepairRoutine::None, 0, 0x00}, /* 887 */ \
    {SignatureKind::File, exactPatternStore + 19738, 22, "Cascade-7", RepairRoutine::None, 0, 0x00}, /* 888 */ \
    {SignatureKind::File, exactPatternStore + 19760, 24, "Casper-1", RepairRoutine::None, 0, 0x00}, /* 889 */ \
    {SignatureKind::File, exactPatternStore + 19784, 24, "Cata-1", RepairRoutine::None, 0, 0x00}, /* 890 */ \
    {SignatureKind::File, exactPatternStore + 19808, 24, "Cathin-1", RepairRoutine::None, 0, 0x00}, /* 891 */ \
    {SignatureKind::File, exactPatternStore + 19832, 24, "Cathinone-1", RepairRoutine::None, 0, 0x00}, /* 892 */ \
    {SignatureKind::File, exactPatternStore + 19856, 24, "Catphish-1", RepairRoutine::None, 0, 0x00}, /* 893 */ \
    {SignatureKind::File, exactPatternStore + 19880, 21, "Catscrf-1", RepairRoutine::None, 0, 0x00}, /* 894 */ \
    {SignatureKind::File, exactPatternStore + 19901, 22, "CAZ-1", RepairRoutine::None, 0, 0x00}, /* 895 */ \
    {SignatureKind::File, exactPatternStore + 19923, 24, "Cbxv-1", RepairRoutine::None, 0, 0x00}, /* 896 */ \
    {SignatureKind::File, exactPatternStore + 19947, 24, "CCBB-1", RepairRoutine::None, 0, 0x00}, /* 897 */ \
    {SignatureKind::File, exactPatternStore + 19971, 24, "CED-1", RepairRoutine::None, 0, 0x00}, /* 898 */ \
    {SignatureKind::File, exactPatternStore + 19995, 24, "Centenary-1", RepairRoutine::None, 0, 0x00}, /* 899 */ \
    {SignatureKind::File, exactPatternStore + 20019, 24, "Ceoxme-1", RepairRoutine::None, 0, 0x00}, /* 900 */ \
    {SignatureKind::File, exactPatternStore + 20043, 24, "CFFL-1", RepairRoutine::None, 0, 0x00}, /* 901 */ \
    {SignatureKind::File, exactPatternStore + 20067, 22, "Cfsk-1", RepairRoutine::None, 0, 0x00}, /* 902 */ \
    {SignatureKind::File, exactPatternStore + 20089, 24, "Cha-1", RepairRoutine::None, 0, 0x00}, /* 903 */ \
    {SignatureKind::File, exactPatternStore + 20113, 22, "Chad-1", RepairRoutine::None, 0, 0x00}, /* 904 */ \
    {SignatureKind::File, exactPatternStore + 20135, 24, "Chameleon-1", RepairRoutine::None, 0, 0x00}, /* 905 */ \
    {SignatureKind::File, exactPatternStore + 20159, 24, "Champaigne-1", RepairRoutine::None, 0, 0x00}, /* 906 */ \
    {SignatureKind::File, exactPatternStore + 20183, 24, "Chance-1", RepairRoutine::None, 0, 0x00}, /* 907 */ \
    {SignatureKind::File, exactPatternStore + 20207, 23, "Chang-1", RepairRoutine::None, 0, 0x00}, /* 908 */ \
    {SignatureKind::File, exactPatternStore + 20230, 24, "Chaos-1", RepairRoutine::None, 0, 0x00}, /* 909 */ \
    {SignatureKind::File, exactPatternStore + 20254, 24, "Chapa-1", RepairRoutine::None, 0, 0x00}, /* 910 */ \
    {SignatureKind::File, exactPatternStore + 20278, 24, "ChDir-1", RepairRoutine::None, 0, 0x00}, /* 911 */ \
    {SignatureKind::File, exactPatternStore + 20302, 24, "Cheap-1", RepairRoutine::None, 0, 0x00}, /* 912 */ \
    {SignatureKind::File, exactPatternStore + 20326, 24, "Cheaply-1", RepairRoutine::None, 0, 0x00}, /* 913 */ \
    {SignatureKind::File, exactPatternStore + 20350, 22, "CheckSum-1", RepairRoutine::None, 0, 0x00}, /* 914 */ \
    {SignatureKind::File, exactPatternStore + 20372, 15, "Cheeba-4", RepairRoutine::None, 0, 0x00}, /* 915 */ \
    {SignatureKind::File, exactPatternStore + 20387, 24, "Cheef-1", RepairRoutine::None, 0, 0x00}, /* 916 */ \
    {SignatureKind::File, exactPatternStore + 20411, 24, "Chek1-1", RepairRoutine::None, 0, 0x00}, /* 917 */ \
    {SignatureKind::File, exactPatternStore + 20435, 15, "Chemist-1", RepairRoutine::None, 0, 0x00}, /* 918 */ \
    {SignatureKind::File, exactPatternStore + 20450, 22, "Chemnitz-1", RepairRoutine::None, 0, 0x00}, /* 919 */ \
    {SignatureKind::File, exactPatternStore + 20472, 24, "Cheska-1", RepairRoutine::None, 0, 0x00}, /* 920 */ \
    {SignatureKind::File, exactPatternStore + 20496, 24, "Childsplay-1", RepairRoutine::None, 0, 0x00}, /* 921 */ \
    {SignatureKind::File, exactPatternStore + 20520, 21, "China-1", RepairRoutine::None, 0, 0x00}, /* 922 */ \
    {SignatureKind::File, exactPatternStore + 20541, 23, "Chips-1", RepairRoutine::None, 0, 0x00}, /* 923 */ \
    {SignatureKind::File, exactPatternStore + 20564, 21, "Chkbox-1", RepairRoutine::None, 0, 0x00}, /* 924 */ \
    {SignatureKind::File, exactPatternStore + 20585, 22, "Cholera-1", RepairRoutine::None, 0, 0x00}, /* 925 */ \
    {SignatureKind::File, exactPatternStore + 20607, 20, "Chris-1", RepairRoutine::None, 0, 0x00}, /* 926 */ \
    {SignatureKind::File, exactPatternStore + 20627, 24, "Christmas-3", RepairRoutine::None, 0, 0x00}, /* 927 */ \
    {SignatureKind::File, exactPatternStore + 20651, 24, "Chromoglitch-1", RepairRoutine::None, 0, 0x00}, /* 928 */ \
    {SignatureKind::File, exactPatternStore + 20675, 22, "Chukcha-1", RepairRoutine::None, 0, 0x00}, /* 929 */ \
    {SignatureKind::File, exactPatternStore + 20697, 24, "Cicada-1", RepairRoutine::None, 0, 0x00}, /* 930 */ \
    {SignatureKind::File, exactPatternStore + 20721, 16, "Cinder-1", RepairRoutine::None, 0, 0x00}, /* 931 */ \
    {SignatureKind::File, exactPatternStore + 20737, 23, "Cinderella-3", RepairRoutine::None, 0, 0x00}, /* 932 */ \
    {SignatureKind::File, exactPatternStore + 20760, 23, "Ciudad-1", RepairRoutine::None, 0, 0x00}, /* 933 */ \
    {SignatureKind::File, exactPatternStore + 20783, 24, "Civil-1", RepairRoutine::None, 0, 0x00}, /* 934 */ \
    {SignatureKind::File, exactPatternStore + 20807, 24, "Civil_War-1", RepairRoutine::None, 0, 0x00}, /* 935 */ \
    {SignatureKind::File, exactPatternStore + 20831, 24, "CivilWar-1", RepairRoutine::None, 0, 0x00}, /* 936 */ \
    {SignatureKind::File, exactPatternStore + 20855, 24, "Cj-1", RepairRoutine::None, 0, 0x00}, /* 937 */ \
    {SignatureKind::File, exactPatternStore + 20879, 24, "Ck-1", RepairRoutine::None, 0, 0x00}, /* 938 */ \
    {SignatureKind::File, exactPatternStore + 20903, 24, "Click-2", RepairRoutine::None, 0, 0x00}, /* 939 */ \
    {SignatureKind::File, exactPatternStore + 20927, 24, "CLL-1", RepairRoutine::None, 0, 0x00}, /* 940 */ \
    {SignatureKind::File, exactPatternStore + 20951, 23, "Clock-2", RepairRoutine::None, 0, 0x00}, /* 941 */ \
    {SignatureKind::File, exactPatternStore + 20974, 24, "Clone-1", RepairRoutine::None, 0, 0x00}, /* 942 */ \
    {SignatureKind::File, exactPatternStore + 20998, 23, "CloneWar-1", RepairRoutine::None, 0, 0x00}, /* 943 */ \
    {SignatureKind::File, exactPatternStore + 21021, 24, "Clouds-1", RepairRoutine::None, 0, 0x00}, /* 944 */ \
    {SignatureKind::File, exactPatternStore + 21045, 24, "CLUSTER-1", RepairRoutine::None, 0, 0x00}, /* 945 */ \
    {SignatureKind::File, exactPatternStore + 21069, 24, "Cmnd-1", RepairRoutine::None, 0, 0x00}, /* 946 */ \
    {SignatureKind::File, exactPatternStore + 21093, 24, "CmosDead-1", RepairRoutine::None, 0, 0x00}, /* 947 */ \
    {SignatureKind::File, exactPatternStore + 21117, 24, "CmosDense-1", RepairRoutine::None, 0, 0x00}, /* 948 */ \
    {SignatureKind::File, exactPatternStore + 21141, 24, "Coca-1", RepairRoutine::None, 0, 0x00}, /* 949 */ \
    {SignatureKind::File, exactPatternStore + 21165, 16, "Coconut-1", RepairRoutine::None, 0, 0x00}, /* 950 */ \
    {SignatureKind::File, exactPatternStore + 21181, 24, "Coda-1", RepairRoutine::None, 0, 0x00}, /* 951 */ \
    {SignatureKind::File, exactPatternStore + 21205, 24, "Code-1", RepairRoutine::None, 0, 0x00}, /* 952 */ \
    {SignatureKind::File, exactPatternStore + 21229, 24, "CodeBreak-1", RepairRoutine::None, 0, 0x00}, /* 953 */ \
    {SignatureKind::File, exactPatternStore + 21253, 24, "CodeBreaker-1", RepairRoutine::None, 0, 0x00}, /* 954 */ \
    {SignatureKind::File, exactPatternStore + 21277, 21, "Codewar-3", RepairRoutine::None, 0, 0x00}, /* 955 */ \
    {SignatureKind::File, exactPatternStore + 21298, 21, "CodeZero-1", RepairRoutine::None, 0, 0x00}, /* 956 */ \
    {SignatureKind::File, exactPatternStore + 21319, 24, "Coffeshop-1", RepairRoutine::None, 0, 0x00}, /* 957 */ \
    {SignatureKind::File, exactPatternStore + 21343, 24, "ColDir-1", RepairRoutine::None, 0, 0x00}, /* 958 */ \
    {SignatureKind::File, exactPatternStore + 21367, 24, "ComBat-1", RepairRoutine::None, 0, 0x00}, /* 959 */ \
    {SignatureKind::File, exactPatternStore + 21391, 22, "Combi-1", RepairRoutine::None, 0, 0x00}, /* 960 */ \
    {SignatureKind::File, exactPatternStore + 21413, 24, "CommFix-1", RepairRoutine::None, 0, 0x00}, /* 961 */ \
    {SignatureKind::File, exactPatternStore + 21437, 24, "Communist-1", RepairRoutine::None, 0, 0x00}, /* 962 */ \
    {SignatureKind::File, exactPatternStore + 21461, 24, "Como-1", RepairRoutine::None, 0, 0x00}, /* 963 */ \
    {SignatureKind::File, exactPatternStore + 21485, 24, "Comp-1", RepairRoutine::None, 0, 0x00}, /* 964 */ \
    {SignatureKind::File, exactPatternStore + 21509, 24, "Companion-1", RepairRoutine::None, 0, 0x00}, /* 965 */ \
    {SignatureKind::File, exactPatternStore + 21533, 21, "Compiac-1", RepairRoutine::None, 0, 0x00}, /* 966 */ \
    {SignatureKind::File, exactPatternStore + 21554, 24, "Compiler-1", RepairRoutine::None, 0, 0x00}, /* 967 */ \
    {SignatureKind::File, exactPatternStore + 21578, 20, "Comsysexe-1", RepairRoutine::None, 0, 0x00}, /* 968 */ \
    {SignatureKind::File, exactPatternStore + 21598, 22, "Comvirus-1", RepairRoutine::None, 0, 0x00}, /* 969 */ \
    {SignatureKind::File, exactPatternStore + 21620, 24, "Comzone-1", RepairRoutine::None, 0, 0x00}, /* 970 */ \
    {SignatureKind::File, exactPatternStore + 21644, 24, "CONFIG-1", RepairRoutine::None, 0, 0x00}, /* 971 */ \
    {SignatureKind::File, exactPatternStore + 21668, 24, "Connie-1", RepairRoutine::None, 0, 0x00}, /* 972 */ \
    {SignatureKind::File, exactPatternStore + 21692, 24, "Consumed-1", RepairRoutine::None, 0, 0x00}, /* 973 */ \
    {SignatureKind::File, exactPatternStore + 21716, 24, "Conzouler-1", RepairRoutine::None, 0, 0x00}, /* 974 */ \
    {SignatureKind::File, exactPatternStore + 21740, 24, "CooNut-1", RepairRoutine::None, 0, 0x00}, /* 975 */ \
    {SignatureKind::File, exactPatternStore + 21764, 24, "Cop-1", RepairRoutine::None, 0, 0x00}, /* 976 */ \
    {SignatureKind::File, exactPatternStore + 21788, 21, "Copmpl-2", RepairRoutine::None, 0, 0x00}, /* 977 */ \
    {SignatureKind::File, exactPatternStore + 21809, 24, "CopyProtected-1", RepairRoutine::None, 0, 0x00}, /* 978 */ \
    {SignatureKind::File, exactPatternStore + 21833, 15, "Copyright-3", RepairRoutine::None, 0, 0x00}, /* 979 */ \
    {SignatureKind::File, exactPatternStore + 21848, 24, "Cordura-1", RepairRoutine::None, 0, 0x00}, /* 980 */ \
    {SignatureKind::File, exactPatternStore + 21872, 24, "Corea-1", RepairRoutine::None, 0, 0x00}, /* 981 */ \
    {SignatureKind::File, exactPatternStore + 21896, 24, "Corp-1", RepairRoutine::None, 0, 0x00}, /* 982 */ \
    {SignatureKind::File, exactPatternStore + 21920, 24, "Corplife-1", RepairRoutine::None, 0, 0x00}, /* 983 */ \
    {SignatureKind::File, exactPatternStore + 21944, 24, "Corporate-1", RepairRoutine::None, 0, 0x00}, /* 984 */ \
    {SignatureKind::File, exactPatternStore + 21968, 24, "Cosmin-1", RepairRoutine::None, 0, 0x00}, /* 985 */ \
    {SignatureKind::File, exactPatternStore + 21992, 21, "Costeau-1", RepairRoutine::None, 0, 0x00}, /* 986 */ \
    {SignatureKind::File, exactPatternStore + 22013, 24, "CountDown-1", RepairRoutine::None, 0, 0x00}, /* 987 */ \
    {SignatureKind::File, exactPatternStore + 22037, 24, "Cowboy-1", RepairRoutine::None, 0, 0x00}, /* 988 */ \
    {SignatureKind::File, exactPatternStore + 22061, 24, "Cpe-1", RepairRoutine::None, 0, 0x00}, /* 989 */ \
    {SignatureKind::File, exactPatternStore + 22085, 24, "CPP-1", RepairRoutine::None, 0, 0x00}, /* 990 */ \
    {SignatureKind::File, exactPatternStore + 22109, 23, "Cpw-1", RepairRoutine::None, 0, 0x00}, /* 991 */ \
    {SignatureKind::File, exactPatternStore + 22132, 23, "CPXK-1", RepairRoutine::None, 0, 0x00}, /* 992 */ \
    {SignatureKind::File, exactPatternStore + 22155, 16, "CrackerJack-1", RepairRoutine::None, 0, 0x00}, /* 993 */ \
    {SignatureKind::File, exactPatternStore + 22171, 24, "Crasher-1", RepairRoutine::None, 0, 0x00}, /* 994 */ \
    {SignatureKind::File, exactPatternStore + 22195, 24, "Crawen-1", RepairRoutine::None, 0, 0x00}, /* 995 */ \
    {SignatureKind::File, exactPatternStore + 22219, 15, "CrazyEddie-1", RepairRoutine::None, 0, 0x00}, /* 996 */ \
    {SignatureKind::File, exactPatternStore + 22234, 22, "CrazyImp-3", RepairRoutine::None, 0, 0x00}, /* 997 */ \
    {SignatureKind::File, exactPatternStore + 22256, 24, "CrazyOctober-1", RepairRoutine::None, 0, 0x00}, /* 998 */ \
    {SignatureKind::File, exactPatternStore + 22280, 24, "Create-1", RepairRoutine::None, 0, 0x00}, /* 999 */ \
    {SignatureKind::File, exactPatternStore + 22304, 16, "Crecs-1", RepairRoutine::None, 0, 0x00}, /* 1000 */ \
    {SignatureKind::File, exactPatternStore + 22320, 16, "Creeper-1", RepairRoutine::None, 0, 0x00}, /* 1001 */ \
    {SignatureKind::File, exactPatternStore + 22336, 24, "Crepate-1", RepairRoutine::None, 0, 0x00}, /* 1002 */ \
    {SignatureKind::File, exactPatternStore + 22360, 18, "Crew-1", RepairRoutine::None, 0, 0x00}, /* 1003 */ \
    {SignatureKind::File, exactPatternStore + 22378, 24, "CriminalWW-1", RepairRoutine::None, 0, 0x00}, /* 1004 */ \
    {SignatureKind::File, exactPatternStore + 22402, 24, "Critico-1", RepairRoutine::None, 0, 0x00}, /* 1005 */ \
    {SignatureKind::File, exactPatternStore + 22426, 23, "Critter-1", RepairRoutine::None, 0, 0x00}, /* 1006 */ \
    {SignatureKind::File, exactPatternStore + 22449, 24, "CRLC-1", RepairRoutine::None, 0, 0x00}, /* 1007 */ \
    {SignatureKind::File, exactPatternStore + 22473, 24, "Croatia-1", RepairRoutine::None, 0, 0x00}, /* 1008 */ \
    {SignatureKind::File, exactPatternStore + 22497, 24, "Croatia_II-1", RepairRoutine::None, 0, 0x00}, /* 1009 */ \
    {SignatureKind::File, exactPatternStore + 22521, 24, "Worm.Crock-1", RepairRoutine::None, 0, 0x00}, /* 1010 */ \
    {SignatureKind::File, exactPatternStore + 22545, 24, "Cruncher-1", RepairRoutine::None, 0, 0x00}, /* 1011 */ \
    {SignatureKind::File, exactPatternStore + 22569, 24, "Cruncher1-1", RepairRoutine::None, 0, 0x00}, /* 1012 */ \
    {SignatureKind::File, exactPatternStore + 22593, 24, "Cruncher2-1", RepairRoutine::None, 0, 0x00}, /* 1013 */ \
    {SignatureKind::File, exactPatternStore + 22617, 24, "Crusade-1", RepairRoutine::None, 0, 0x00}, /* 1014 */ \
    {SignatureKind::File, exactPatternStore + 22641, 24, "Crusher-1", RepairRoutine::None, 0, 0x00}, /* 1015 */ \
    {SignatureKind::File, exactPatternStore + 22665, 24, "Cruz-1", RepairRoutine::None, 0, 0x00}, /* 1016 */ \
    {SignatureKind::File, exactPatternStore + 22689, 24, "CryptMBR-1", RepairRoutine::None, 0, 0x00}, /* 1017 */ \
    {SignatureKind::File, exactPatternStore + 22713, 24, "Cryptor-1", RepairRoutine::None, 0, 0x00}, /* 1018 */ \
    {SignatureKind::File, exactPatternStore + 22737, 24, "CS-1", RepairRoutine::None, 0, 0x00}, /* 1019 */ \
    {SignatureKind::File, exactPatternStore + 22761, 14, "CSE-1", RepairRoutine::None, 0, 0x00}, /* 1020 */ \
    {SignatureKind::File, exactPatternStore + 22775, 24, "CSL-4", RepairRoutine::None, 0, 0x00}, /* 1021 */ \
    {SignatureKind::File, exactPatternStore + 22799, 24, "CTTY-2", RepairRoutine::None, 0, 0x00}, /* 1022 */ \
    {SignatureKind::File, exactPatternStore + 22823, 24, "CU-1", RepairRoutine::None, 0, 0x00}, /* 1023 */ \
    {SignatureKind::File, exactPatternStore + 22847, 24, "Cuareim-1", RepairRoutine::None, 0, 0x00}, /* 1024 */ \
    {SignatureKind::File, exactPatternStore + 22871, 24, "CureRus-1", RepairRoutine::None, 0, 0x00}, /* 1025 */ \
    {SignatureKind::File, exactPatternStore + 22895, 24, "Currar-1", RepairRoutine::None, 0, 0x00}, /* 1026 */ \
    {SignatureKind::File, exactPatternStore + 22919, 21, "CVC-1", RepairRoutine::None, 0, 0x00}, /* 1027 */ \
    {SignatureKind::File, exactPatternStore + 22940, 24, "CVME-1", RepairRoutine::None, 0, 0x00}, /* 1028 */ \
    {SignatureKind::File, exactPatternStore + 22964, 24, "Cybercid-1", RepairRoutine::None, 0, 0x00}, /* 1029 */ \
    {SignatureKind::File, exactPatternStore + 22988, 24, "Cybercide-1", RepairRoutine::None, 0, 0x00}, /* 1030 */ \
    {SignatureKind::File, exactPatternStore + 23012, 24, "Cyberloard-1", RepairRoutine::None, 0, 0x00}, /* 1031 */ \
    {SignatureKind::File, exactPatternStore + 23036, 24, "CyberShadow-1", RepairRoutine::None, 0, 0x00}, /* 1032 */ \
    {SignatureKind::File, exactPatternStore + 23060, 24, "Cybertec-1", RepairRoutine::None, 0, 0x00}, /* 1033 */ \
    {SignatureKind::File, exactPatternStore + 23084, 24, "CyberTech-3", RepairRoutine::None, 0, 0x00}, /* 1034 */ \
    {SignatureKind::File, exactPatternStore + 23108, 24, "CyberWarrior-1", RepairRoutine::None, 0, 0x00}, /* 1035 */ \
    {SignatureKind::File, exactPatternStore + 23132, 24, "Dad-1", RepairRoutine::None, 0, 0x00}, /* 1036 */ \
    {SignatureKind::File, exactPatternStore + 23156, 23, "DaDa-1", RepairRoutine::None, 0, 0x00}, /* 1037 */ \
    {SignatureKind::File, exactPatternStore + 23179, 23, "Dada_II-1", RepairRoutine::None, 0, 0x00}, /* 1038 */ \
    {SignatureKind::File, exactPatternStore + 23202, 24, "Daemaen-2", RepairRoutine::None, 0, 0x00}, /* 1039 */ \
    {SignatureKind::File, exactPatternStore + 23226, 24, "Dakuma-1", RepairRoutine::None, 0, 0x00}, /* 1040 */ \
    {SignatureKind::File, exactPatternStore + 23250, 24, "Dalian-1", RepairRoutine::None, 0, 0x00}, /* 1041 */ \
    {SignatureKind::File, exactPatternStore + 23274, 16, "Damage-1", RepairRoutine::None, 0, 0x00}, /* 1042 */ \
    {SignatureKind::File, exactPatternStore + 23290, 24, "DAME-1", RepairRoutine::None, 0, 0x00}, /* 1043 */ \
    {SignatureKind::File, exactPatternStore + 23314, 21, "Damned-1", RepairRoutine::None, 0, 0x00}, /* 1044 */ \
    {SignatureKind::File, exactPatternStore + 23335, 19, "Danish_Tiny-1", RepairRoutine::None, 0, 0x00}, /* 1045 */ \
    {SignatureKind::File, exactPatternStore + 23354, 22, "DanishTiny-1", RepairRoutine::None, 0, 0x00}, /* 1046 */ \
    {SignatureKind::File, exactPatternStore + 23376, 24, "Danny-1", RepairRoutine::None, 0, 0x00}, /* 1047 */ \
    {SignatureKind::File, exactPatternStore + 23400, 24, "Dante-1", RepairRoutine::None, 0, 0x00}, /* 1048 */ \
    {SignatureKind::File, exactPatternStore + 23424, 24, "DARK-1", RepairRoutine::None, 0, 0x00}, /* 1049 */ \
    {SignatureKind::File, exactPatternStore + 23448, 24, "DarkApoc-1", RepairRoutine::None, 0, 0x00}, /* 1050 */ \
    {SignatureKind::File, exactPatternStore + 23472, 24, "DarkApocalypse-1", RepairRoutine::None, 0, 0x00}, /* 1051 */ \
    {SignatureKind::File, exactPatternStore + 23496, 15, "Darklord-1", RepairRoutine::None, 0, 0x00}, /* 1052 */ \
    {SignatureKind::File, exactPatternStore + 23511, 24, "Darkray_II-1", RepairRoutine::None, 0, 0x00}, /* 1053 */ \
    {SignatureKind::File, exactPatternStore + 23535, 24, "DarkRevenge-1", RepairRoutine::None, 0, 0x00}, /* 1054 */ \
    {SignatureKind::File, exactPatternStore + 23559, 24, "DarkThoughts-1", RepairRoutine::None, 0, 0x00}, /* 1055 */ \
    {SignatureKind::File, exactPatternStore + 23583, 24, "Darth-1", RepairRoutine::None, 0, 0x00}, /* 1056 */ \
    {SignatureKind::File, exactPatternStore + 23607, 15, "DarthVader-1", RepairRoutine::None, 0, 0x00}, /* 1057 */ \
    {SignatureKind::File, exactPatternStore + 23622, 21, "Datalock-2", RepairRoutine::None, 0, 0x00}, /* 1058 */ \
    {SignatureKind::File, exactPatternStore + 23643, 24, "Dauq-3", RepairRoutine::None, 0, 0x00}, /* 1059 */ \
    {SignatureKind::File, exactPatternStore + 23667, 24, "Davis-1", RepairRoutine::None, 0, 0x00}, /* 1060 */ \
    {SignatureKind::File, exactPatternStore + 23691, 24, "Day-1", RepairRoutine::None, 0, 0x00}, /* 1061 */ \
    {SignatureKind::File, exactPatternStore + 23715, 24, "DBase-1", RepairRoutine::None, 0, 0x00}, /* 1062 */ \
    {SignatureKind::File, exactPatternStore + 23739, 24, "DBCE-1", RepairRoutine::None, 0, 0x00}, /* 1063 */ \
    {SignatureKind::File, exactPatternStore + 23763, 24, "DByte-1", RepairRoutine::None, 0, 0x00}, /* 1064 */ \
    {SignatureKind::File, exactPatternStore + 23787, 24, "Dead-1", RepairRoutine::None, 0, 0x00}, /* 1065 */ \
    {SignatureKind::File, exactPatternStore + 23811, 24, "DeadByte-1", RepairRoutine::None, 0, 0x00}, /* 1066 */ \
    {SignatureKind::File, exactPatternStore + 23835, 24, "DeadHead-1", RepairRoutine::None, 0, 0x00}, /* 1067 */ \
    {SignatureKind::File, exactPatternStore + 23859, 24, "Deadman-1", RepairRoutine::None, 0, 0x00}, /* 1068 */ \
    {SignatureKind::File, exactPatternStore + 23883, 24, "DeadTie-1", RepairRoutine::None, 0, 0x00}, /* 1069 */ \
    {SignatureKind::File, exactPatternStore + 23907, 24, "Death-3", RepairRoutine::None, 0, 0x00}, /* 1070 */ \
    {SignatureKind::File, exactPatternStore + 23931, 24, "DeathBoy-1", RepairRoutine::None, 0, 0x00}, /* 1071 */ \
    {SignatureKind::File, exactPatternStore + 23955, 24, "DeathDragon-1", RepairRoutine::None, 0, 0x00}, /* 1072 */ \
    {SignatureKind::File, exactPatternStore + 23979, 24, "Deathead-1", RepairRoutine::None, 0, 0x00}, /* 1073 */ \
    {SignatureKind::File, exactPatternStore + 24003, 22, "Deathrider-1", RepairRoutine::None, 0, 0x00}, /* 1074 */ \
    {SignatureKind::File, exactPatternStore + 24025, 24, "Debilas-1", RepairRoutine::None, 0, 0x00}, /* 1075 */ \
    {SignatureKind::File, exactPatternStore + 24049, 24, "DEC2086-1", RepairRoutine::None, 0, 0x00}, /* 1076 */ \
    {SignatureKind::File, exactPatternStore + 24073, 15, "December24th-1", RepairRoutine::None, 0, 0x00}, /* 1077 */ \
    {SignatureKind::File, exactPatternStore + 24088, 23, "Decide-1", RepairRoutine::None, 0, 0x00}, /* 1078 */ \
    {SignatureKind::File, exactPatternStore + 24111, 15, "Define-1", RepairRoutine::None, 0, 0x00}, /* 1079 */ \
    {SignatureKind::File, exactPatternStore + 24126, 24, "Defo-1", RepairRoutine::None, 0, 0x00}, /* 1080 */ \
    {SignatureKind::File, exactPatternStore + 24150, 24, "Dei-1", RepairRoutine::None, 0, 0x00}, /* 1081 */ \
    {SignatureKind::File, exactPatternStore + 24174, 24, "Deicide-1", RepairRoutine::None, 0, 0x00}, /* 1082 */ \
    {SignatureKind::File, exactPatternStore + 24198, 24, "DeicideTroj-1", RepairRoutine::None, 0, 0x00}, /* 1083 */ \
    {SignatureKind::File, exactPatternStore + 24222, 24, "Deimos-1", RepairRoutine::None, 0, 0x00}, /* 1084 */ \
    {SignatureKind::File, exactPatternStore + 24246, 23, "Deino-1", RepairRoutine::None, 0, 0x00}, /* 1085 */ \
    {SignatureKind::File, exactPatternStore + 24269, 24, "DelAutoexec-1", RepairRoutine::None, 0, 0x00}, /* 1086 */ \
    {SignatureKind::File, exactPatternStore + 24293, 24, "Deleter-1", RepairRoutine::None, 0, 0x00}, /* 1087 */ \
    {SignatureKind::File, exactPatternStore + 24317, 16, "DelFat-1", RepairRoutine::None, 0, 0x00}, /* 1088 */ \
    {SignatureKind::File, exactPatternStore + 24333, 24, "Delima-1", RepairRoutine::None, 0, 0x00}, /* 1089 */ \
    {SignatureKind::File, exactPatternStore + 24357, 24, "DelIosys-1", RepairRoutine::None, 0, 0x00}, /* 1090 */ \
    {SignatureKind::File, exactPatternStore + 24381, 24, "Dellosys-1", RepairRoutine::None, 0, 0x00}, /* 1091 */ \
    {SignatureKind::File, exactPatternStore + 24405, 24, "DelPar-1", RepairRoutine::None, 0, 0x00}, /* 1092 */ \
    {SignatureKind::File, exactPatternStore + 24429, 24, "DelPart-1", RepairRoutine::None, 0, 0x00}, /* 1093 */ \
    {SignatureKind::File, exactPatternStore + 24453, 24, "Delphine-1", RepairRoutine::None, 0, 0x00}, /* 1094 */ \
    {SignatureKind::File, exactPatternStore + 24477, 24, "DelStartup-1", RepairRoutine::None, 0, 0x00}, /* 1095 */ \
    {SignatureKind::File, exactPatternStore + 24501, 21, "Delta-1", RepairRoutine::None, 0, 0x00}, /* 1096 */ \
    {SignatureKind::File, exactPatternStore + 24522, 24, "Delta_II-1", RepairRoutine::None, 0, 0x00}, /* 1097 */ \
    {SignatureKind::File, exactPatternStore + 24546, 24, "Deltree-15", RepairRoutine::None, 0, 0x00}, /* 1098 */ \
    {SignatureKind::File, exactPatternStore + 24570, 24, "Delud-1", RepairRoutine::None, 0, 0x00}, /* 1099 */ \
    {SignatureKind::File, exactPatternStore + 24594, 24, "DelWindows-1", RepairRoutine::None, 0, 0x00}, /* 1100 */ \
    {SignatureKind::File, exactPatternStore + 24618, 25, "Delyrium-3", RepairRoutine::None, 0, 0x00}, /* 1101 */ \
    {SignatureKind::File, exactPatternStore + 24643, 24, "Demented-1", RepairRoutine::None, 0, 0x00}, /* 1102 */ \
    {SignatureKind::File, exactPatternStore + 24667, 24, "Demo-1", RepairRoutine::None, 0, 0x00}, /* 1103 */ \
    {SignatureKind::File, exactPatternStore + 24691, 24, "Democracy-1", RepairRoutine::None, 0, 0x00}, /* 1104 */ \
    {SignatureKind::File, exactPatternStore + 24715, 24, "DemoCrazy-1", RepairRoutine::None, 0, 0x00}, /* 1105 */ \
    {SignatureKind::File, exactPatternStore + 24739, 15, "Demon-1", RepairRoutine::None, 0, 0x00}, /* 1106 */ \
    {SignatureKind::File, exactPatternStore + 24754, 24, "Demon3b-5", RepairRoutine::None, 0, 0x00}, /* 1107 */ \
    {SignatureKind::File, exactPatternStore + 24778, 24, "Demonhyak-1", RepairRoutine::None, 0, 0x00}, /* 1108 */ \
    {SignatureKind::File, exactPatternStore + 24802, 21, "DemonhyakG-1", RepairRoutine::None, 0, 0x00}, /* 1109 */ \
    {SignatureKind::File, exactPatternStore + 24823, 24, "Demonia-1", RepairRoutine::None, 0, 0x00}, /* 1110 */ \
    {SignatureKind::File, exactPatternStore + 24847, 24, "Dennis-1", RepairRoutine::None, 0, 0x00}, /* 1111 */ \
    {SignatureKind::File, exactPatternStore + 24871, 24, "DenZuk-4", RepairRoutine::None, 0, 0x00}, /* 1112 */ \
    {SignatureKind::File, exactPatternStore + 24895, 24, "DerFnam-1", RepairRoutine::None, 0, 0x00}, /* 1113 */ \
    {SignatureKind::File, exactPatternStore + 24919, 24, "DerWolf-1", RepairRoutine::None, 0, 0x00}, /* 1114 */ \
    {SignatureKind::File, exactPatternStore + 24943, 21, "Destructor-1", RepairRoutine::None, 0, 0x00}, /* 1115 */ \
    {SignatureKind::File, exactPatternStore + 24964, 24, "Dev-1", RepairRoutine::None, 0, 0x00}, /* 1116 */ \
    {SignatureKind::File, exactPatternStore + 24988, 24, "DEV2000-1", RepairRoutine::None, 0, 0x00}, /* 1117 */ \
    {SignatureKind::File, exactPatternStore + 25012, 24, "Devastator-1", RepairRoutine::None, 0, 0x00}, /* 1118 */ \
    {SignatureKind::File, exactPatternStore + 25036, 20, "Deviant-1", RepairRoutine::None, 0, 0x00}, /* 1119 */ \
    {SignatureKind::File, exactPatternStore + 25056, 17, "DevilsDance-1", RepairRoutine::None, 0, 0x00}, /* 1120 */ \
    {SignatureKind::File, exactPatternStore + 25073, 24, "Devore-1", RepairRoutine::None, 0, 0x00}, /* 1121 */ \
    {SignatureKind::File, exactPatternStore + 25097, 14, "DEWDZ-1", RepairRoutine::None, 0, 0x00}, /* 1122 */ \
    {SignatureKind::File, exactPatternStore + 25111, 24, "Dex-1", RepairRoutine::None, 0, 0x00}, /* 1123 */ \
    {SignatureKind::File, exactPatternStore + 25135, 24, "DG-1", RepairRoutine::None, 0, 0x00}, /* 1124 */ \
    {SignatureKind::File, exactPatternStore + 25159, 24, "DHeart-1", RepairRoutine::None, 0, 0x00}, /* 1125 */ \
    {SignatureKind::File, exactPatternStore + 25183, 24, "Dialogos-1", RepairRoutine::None, 0, 0x00}, /* 1126 */ \
    {SignatureKind::File, exactPatternStore + 25207, 24, "Diamond-1", RepairRoutine::None, 0, 0x00}, /* 1127 */ \
    {SignatureKind::File, exactPatternStore + 25231, 24, "Dichotom-1", RepairRoutine::None, 0, 0x00}, /* 1128 */ \
    {SignatureKind::File, exactPatternStore + 25255, 24, "Dicker-1", RepairRoutine::None, 0, 0x00}, /* 1129 */ \
    {SignatureKind::File, exactPatternStore + 25279, 24, "Dictum-1", RepairRoutine::None, 0, 0x00}, /* 1130 */ \
    {SignatureKind::File, exactPatternStore + 25303, 24, "DIE-1", RepairRoutine::None, 0, 0x00}, /* 1131 */ \
    {SignatureKind::File, exactPatternStore + 25327, 22, "Dieg-1", RepairRoutine::None, 0, 0x00}, /* 1132 */ \
    {SignatureKind::File, exactPatternStore + 25349, 24, "Diga-1", RepairRoutine::None, 0, 0x00}, /* 1133 */ \
    {SignatureKind::File, exactPatternStore + 25373, 24, "Digger-1", RepairRoutine::None, 0, 0x00}, /* 1134 */ \
    {SignatureKind::File, exactPatternStore + 25397, 21, "DigitalParas-1", RepairRoutine::None, 0, 0x00}, /* 1135 */ \
    {SignatureKind::File, exactPatternStore + 25418, 24, "Dikshev-1", RepairRoutine::None, 0, 0x00}, /* 1136 */ \
    {SignatureKind::File, exactPatternStore + 25442, 21, "Dillinger-1", RepairRoutine::None, 0, 0x00}, /* 1137 */ \
    {SignatureKind::File, exactPatternStore + 25463, 16, "Dilo-2", RepairRoutine::None, 0, 0x00}, /* 1138 */ \
    {SignatureKind::File, exactPatternStore + 25479, 22, "Dima-1", RepairRoutine::None, 0, 0x00}, /* 1139 */ \
    {SignatureKind::File, exactPatternStore + 25501, 24, "Dina-2", RepairRoutine::None, 0, 0x00}, /* 1140 */ \
    {SignatureKind::File, exactPatternStore + 25525, 24, "Dipper-1", RepairRoutine::None, 0, 0x00}, /* 1141 */ \
    {SignatureKind::File, exactPatternStore + 25549, 24, "Worm.Dir-9", RepairRoutine::None, 0, 0x00}, /* 1142 */ \
    {SignatureKind::File, exactPatternStore + 25573, 24, "DirDropper-1", RepairRoutine::None, 0, 0x00}, /* 1143 */ \
    {SignatureKind::File, exactPatternStore + 25597, 24, "DirFiller-1", RepairRoutine::None, 0, 0x00}, /* 1144 */ \
    {SignatureKind::File, exactPatternStore + 25621, 24, "Dirty-1", RepairRoutine::None, 0, 0x00}, /* 1145 */ \
    {SignatureKind::File, exactPatternStore + 25645, 14, "Discom-1", RepairRoutine::None, 0, 0x00}, /* 1146 */ \
    {SignatureKind::File, exactPatternStore + 25659, 24, "DiskBoomer-1", RepairRoutine::None, 0, 0x00}, /* 1147 */ \
    {SignatureKind::File, exactPatternStore + 25683, 19, "DiskEraser-1", RepairRoutine::None, 0, 0x00}, /* 1148 */ \
    {SignatureKind::File, exactPatternStore + 25702, 16, "Diskjeb-1", RepairRoutine::None, 0, 0x00}, /* 1149 */ \
    {SignatureKind::File, exactPatternStore + 25718, 22, "Dith-1", RepairRoutine::None, 0, 0x00}, /* 1150 */ \
    {SignatureKind::File, exactPatternStore + 25740, 24, "DIW-1", RepairRoutine::None, 0, 0x00}, /* 1151 */ \
    {SignatureKind::File, exactPatternStore + 25764, 24, "DJengine-1", RepairRoutine::None, 0, 0x00}, /* 1152 */ \
    {SignatureKind::File, exactPatternStore + 25788, 24, "Djin-1", RepairRoutine::None, 0, 0x00}, /* 1153 */ \
    {SignatureKind::File, exactPatternStore + 25812, 24, "DL-1", RepairRoutine::None, 0, 0x00}, /* 1154 */ \
    {SignatureKind::File, exactPatternStore + 25836, 24, "Dlsu-1", RepairRoutine::None, 0, 0x00}, /* 1155 */ \
    {SignatureKind::File, exactPatternStore + 25860, 16, "DM-1", RepairRoutine::None, 0, 0x00}, /* 1156 */ \
    {SignatureKind::File, exactPatternStore + 25876, 24, "DMSETU-1", RepairRoutine::None, 0, 0x00}, /* 1157 */ \
    {SignatureKind::File, exactPatternStore + 25900, 24, "DMSetup-1", RepairRoutine::None, 0, 0x00}, /* 1158 */ \
    {SignatureKind::File, exactPatternStore + 25924, 24, "DN-1", RepairRoutine::None, 0, 0x00}, /* 1159 */ \
    {SignatureKind::File, exactPatternStore + 25948, 22, "Dnepr-1", RepairRoutine::None, 0, 0x00}, /* 1160 */ \
    {SignatureKind::File, exactPatternStore + 25970, 24, "Dobki-1", RepairRoutine::None, 0, 0x00}, /* 1161 */ \
    {SignatureKind::File, exactPatternStore + 25994, 23, "Dodo-1", RepairRoutine::None, 0, 0x00}, /* 1162 */ \
    {SignatureKind::File, exactPatternStore + 26017, 24, "Dolphin-1", RepairRoutine::None, 0, 0x00}, /* 1163 */ \
    {SignatureKind::File, exactPatternStore + 26041, 22, "Dome3-1", RepairRoutine::None, 0, 0x00}, /* 1164 */ \
    {SignatureKind::File, exactPatternStore + 26063, 24, "Donbass-1", RepairRoutine::None, 0, 0x00}, /* 1165 */ \
    {SignatureKind::File, exactPatternStore + 26087, 16, "Doodle-1", RepairRoutine::None, 0, 0x00}, /* 1166 */ \
    {SignatureKind::File, exactPatternStore + 26103, 20, "Doom-3", RepairRoutine::None, 0, 0x00}, /* 1167 */ \
    {SignatureKind::File, exactPatternStore + 26123, 24, "Dope-1", RepairRoutine::None, 0, 0x00}, /* 1168 */ \
    {SignatureKind::File, exactPatternStore + 26147, 24, "DOS-10", RepairRoutine::None, 0, 0x00}, /* 1169 */ \
    {SignatureKind::File, exactPatternStore + 26171, 24, "Dos7-1", RepairRoutine::None, 0, 0x00}, /* 1170 */ \
    {SignatureKind::File, exactPatternStore + 26195, 23, "Doshunte-1", RepairRoutine::None, 0, 0x00}, /* 1171 */ \
    {SignatureKind::File, exactPatternStore + 26218, 20, "DotKiller-1", RepairRoutine::None, 0, 0x00}, /* 1172 */ \
    {SignatureKind::File, exactPatternStore + 26238, 24, "Double-1", RepairRoutine::None, 0, 0x00}, /* 1173 */ \
    {SignatureKind::File, exactPatternStore + 26262, 24, "Doubleheart-1", RepairRoutine::None, 0, 0x00}, /* 1174 */ \
    {SignatureKind::File, exactPatternStore + 26286, 24, "Dowcipas-1", RepairRoutine::None, 0, 0x00}, /* 1175 */ \
    {SignatureKind::File, exactPatternStore + 26310, 24, "DPN-1", RepairRoutine::None, 0, 0x00}, /* 1176 */ \
    {SignatureKind::File, exactPatternStore + 26334, 24, "DR-1", RepairRoutine::None, 0, 0x00}, /* 1177 */ \
    {SignatureKind::File, exactPatternStore + 26358, 24, "Dracula-1", RepairRoutine::None, 0, 0x00}, /* 1178 */ \
    {SignatureKind::File, exactPatternStore + 26382, 21, "Dragon-2", RepairRoutine::None, 0, 0x00}, /* 1179 */ \
    {SignatureKind::File, exactPatternStore + 26403, 21, "DRap20-1", RepairRoutine::None, 0, 0x00}, /* 1180 */ \
    {SignatureKind::File, exactPatternStore + 26424, 24, "Draw-1", RepairRoutine::None, 0, 0x00}, /* 1181 */ \
    {SignatureKind::File, exactPatternStore + 26448, 24, "DRAZ1967-1", RepairRoutine::None, 0, 0x00}, /* 1182 */ \
    {SignatureKind::File, exactPatternStore + 26472, 24, "DrDemon-1", RepairRoutine::None, 0, 0x00}, /* 1183 */ \
    {SignatureKind::File, exactPatternStore + 26496, 24, "DrDoom-1", RepairRoutine::None, 0, 0x00}, /* 1184 */ \
    {SignatureKind::File, exactPatternStore + 26520, 20, "Dre-1", RepairRoutine::None, 0, 0x00}, /* 1185 */ \
    {SignatureKind::File, exactPatternStore + 26540, 24, "Dreamer-1", RepairRoutine::None, 0, 0x00}, /* 1186 */ \
    {SignatureKind::File, exactPatternStore + 26564, 24, "DrJohn-1", RepairRoutine::None, 0, 0x00}, /* 1187 */ \
    {SignatureKind::File, exactPatternStore + 26588, 24, "Dron-1", RepairRoutine::None, 0, 0x00}, /* 1188 */ \
    {SignatureKind::File, exactPatternStore + 26612, 16, "Dropper-1", RepairRoutine::None, 0, 0x00}, /* 1189 */ \
    {SignatureKind::File, exactPatternStore + 26628, 24, "Drug-1", RepairRoutine::None, 0, 0x00}, /* 1190 */ \
    {SignatureKind::File, exactPatternStore + 26652, 24, "Druid-1", RepairRoutine::None, 0, 0x00}, /* 1191 */ \
    {SignatureKind::File, exactPatternStore + 26676, 24, "Druid309-1", RepairRoutine::None, 0, 0x00}, /* 1192 */ \
    {SignatureKind::File, exactPatternStore + 26700, 24, "Drzip-1", RepairRoutine::None, 0, 0x00}, /* 1193 */ \
    {SignatureKind::File, exactPatternStore + 26724, 22, "DSA-1", RepairRoutine::None, 0, 0x00}, /* 1194 */ \
    {SignatureKind::File, exactPatternStore + 26746, 24, "DSCE-1", RepairRoutine::None, 0, 0x00}, /* 1195 */ \
    {SignatureKind::File, exactPatternStore + 26770, 24, "DSME-6", RepairRoutine::None, 0, 0x00}, /* 1196 */ \
    {SignatureKind::File, exactPatternStore + 26794, 24, "DSPDH-1", RepairRoutine::None, 0, 0x00}, /* 1197 */ \
    {SignatureKind::File, exactPatternStore + 26818, 21, "DST-1", RepairRoutine::None, 0, 0x00}, /* 1198 */ \
    {SignatureKind::File, exactPatternStore + 26839, 24, "DualGTM-1", RepairRoutine::None, 0, 0x00}, /* 1199 */ \
    {SignatureKind::File, exactPatternStore + 26863, 24, "Duke-9", RepairRoutine::None, 0, 0x00}, /* 1200 */ \
    {SignatureKind::File, exactPatternStore + 26887, 24, "Dumb-1", RepairRoutine::None, 0, 0x00}, /* 1201 */ \
    {SignatureKind::File, exactPatternStore + 26911, 24, "Dune-1", RepairRoutine::None, 0, 0x00}, /* 1202 */ \
    {SignatureKind::File, exactPatternStore + 26935, 24, "Dupl-1", RepairRoutine::None, 0, 0x00}, /* 1203 */ \
    {SignatureKind::File, exactPatternStore + 26959, 24, "Durell-1", RepairRoutine::None, 0, 0x00}, /* 1204 */ \
    {SignatureKind::File, exactPatternStore + 26983, 24, "Duriki-1", RepairRoutine::None, 0, 0x00}, /* 1205 */ \
    {SignatureKind::File, exactPatternStore + 27007, 24, "Dust-1", RepairRoutine::None, 0, 0x00}, /* 1206 */ \
    {SignatureKind::File, exactPatternStore + 27031, 16, "Dutch-1", RepairRoutine::None, 0, 0x00}, /* 1207 */ \
    {SignatureKind::File, exactPatternStore + 27047, 21, "Dutch124-1", RepairRoutine::None, 0, 0x00}, /* 1208 */ \
    {SignatureKind::File, exactPatternStore + 27068, 16, "Dutch_Tiny-2", RepairRoutine::None, 0, 0x00}, /* 1209 */ \
    {SignatureKind::File, exactPatternStore + 27084, 23, "DutchTiny-1", RepairRoutine::None, 0, 0x00}, /* 1210 */ \
    {SignatureKind::File, exactPatternStore + 27107, 24, "Duwende-1", RepairRoutine::None, 0, 0x00}, /* 1211 */ \
    {SignatureKind::File, exactPatternStore + 27131, 24, "DVA-1", RepairRoutine::None, 0, 0x00}, /* 1212 */ \
    {SignatureKind::File, exactPatternStore + 27155, 24, "DVCL-2", RepairRoutine::None, 0, 0x00}, /* 1213 */ \
    {SignatureKind::File, exactPatternStore + 27179, 22, "Dwbomk-1", RepairRoutine::None, 0, 0x00}, /* 1214 */ \
    {SignatureKind::File, exactPatternStore + 27201, 24, "Dy-1", RepairRoutine::None, 0, 0x00}, /* 1215 */ \
    {SignatureKind::File, exactPatternStore + 27225, 16, "Dyslexia-1", RepairRoutine::None, 0, 0x00}, /* 1216 */ \
    {SignatureKind::File, exactPatternStore + 27241, 24, "Dzino-1", RepairRoutine::None, 0, 0x00}, /* 1217 */ \
    {SignatureKind::File, exactPatternStore + 27265, 24, "E-1", RepairRoutine::None, 0, 0x00}, /* 1218 */ \
    {SignatureKind::File, exactPatternStore + 27289, 24, "E266-1", RepairRoutine::None, 0, 0x00}, /* 1219 */ \
    {SignatureKind::File, exactPatternStore + 27313, 24, "Eader-1", RepairRoutine::None, 0, 0x00}, /* 1220 */ \
    {SignatureKind::File, exactPatternStore + 27337, 24, "EAF-1", RepairRoutine::None, 0, 0x00}, /* 1221 */ \
    {SignatureKind::File, exactPatternStore + 27361, 24, "Ear-1", RepairRoutine::None, 0, 0x00}, /* 1222 */ \
    {SignatureKind::File, exactPatternStore + 27385, 24, "Easy-1", RepairRoutine::None, 0, 0x00}, /* 1223 */ \
    {SignatureKind::File, exactPatternStore + 27409, 24, "ECat-1", RepairRoutine::None, 0, 0x00}, /* 1224 */ \
    {SignatureKind::File, exactPatternStore + 27433, 24, "Ecw-1", RepairRoutine::None, 0, 0x00}, /* 1225 */ \
    {SignatureKind::File, exactPatternStore + 27457, 22, "Eddy-1", RepairRoutine::None, 0, 0x00}, /* 1226 */ \
    {SignatureKind::File, exactPatternStore + 27479, 24, "Edolan-1", RepairRoutine::None, 0, 0x00}, /* 1227 */ \
    {SignatureKind::File, exactPatternStore + 27503, 24, "EEM-1", RepairRoutine::None, 0, 0x00}, /* 1228 */ \
    {SignatureKind::File, exactPatternStore + 27527, 24, "Egg-1", RepairRoutine::None, 0, 0x00}, /* 1229 */ \
    {SignatureKind::File, exactPatternStore + 27551, 24, "Ehhehe-1", RepairRoutine::None, 0, 0x00}, /* 1230 */ \
    {SignatureKind::File, exactPatternStore + 27575, 23, "Einstein-1", RepairRoutine::None, 0, 0x00}, /* 1231 */ \
    {SignatureKind::File, exactPatternStore + 27598, 24, "Einvolk-1", RepairRoutine::None, 0, 0x00}, /* 1232 */ \
    {SignatureKind::File, exactPatternStore + 27622, 24, "Eka-1", RepairRoutine::None, 0, 0x00}, /* 1233 */ \
    {SignatureKind::File, exactPatternStore + 27646, 24, "Ekoterror-1", RepairRoutine::None, 0, 0x00}, /* 1234 */ \
    {SignatureKind::File, exactPatternStore + 27670, 24, "Elaine-1", RepairRoutine::None, 0, 0x00}, /* 1235 */ \
    {SignatureKind::File, exactPatternStore + 27694, 24, "ELCN-1", RepairRoutine::None, 0, 0x00}, /* 1236 */ \
    {SignatureKind::File, exactPatternStore + 27718, 24, "Elf-1", RepairRoutine::None, 0, 0x00}, /* 1237 */ \
    {SignatureKind::File, exactPatternStore + 27742, 24, "Elite-1", RepairRoutine::None, 0, 0x00}, /* 1238 */ \
    {SignatureKind::File, exactPatternStore + 27766, 24, "Eliza-1", RepairRoutine::None, 0, 0x00}, /* 1239 */ \
    {SignatureKind::File, exactPatternStore + 27790, 24, "Elmo-1", RepairRoutine::None, 0, 0x00}, /* 1240 */ \
    {SignatureKind::File, exactPatternStore + 27814, 24, "Elvira-1", RepairRoutine::None, 0, 0x00}, /* 1241 */ \
    {SignatureKind::File, exactPatternStore + 27838, 24, "Emanuela-1", RepairRoutine::None, 0, 0x00}, /* 1242 */ \
    {SignatureKind::File, exactPatternStore + 27862, 21, "Emas-1", RepairRoutine::None, 0, 0x00}, /* 1243 */ \
    {SignatureKind::File, exactPatternStore + 27883, 21, "EMF-1", RepairRoutine::None, 0, 0x00}, /* 1244 */ \
    {SignatureKind::File, exactPatternStore + 27904, 24, "Emhaka-1", RepairRoutine::None, 0, 0x00}, /* 1245 */ \
    {SignatureKind::File, exactPatternStore + 27928, 24, "Emmie-1", RepairRoutine::None, 0, 0x00}, /* 1246 */ \
    {SignatureKind::File, exactPatternStore + 27952, 22, "Emorph-1", RepairRoutine::None, 0, 0x00}, /* 1247 */ \
    {SignatureKind::File, exactPatternStore + 27974, 24, "Empire-1", RepairRoutine::None, 0, 0x00}, /* 1248 */ \
    {SignatureKind::File, exactPatternStore + 27998, 22, "EMS-1", RepairRoutine::None, 0, 0x00}, /* 1249 */ \
    {SignatureKind::File, exactPatternStore + 28020, 24, "Emulator-1", RepairRoutine::None, 0, 0x00}, /* 1250 */ \
    {SignatureKind::File, exactPatternStore + 28044, 24, "EndOf-1", RepairRoutine::None, 0, 0x00}, /* 1251 */ \
    {SignatureKind::File, exactPatternStore + 28068, 24, "Enemy-1", RepairRoutine::None, 0, 0x00}, /* 1252 */ \
    {SignatureKind::File, exactPatternStore + 28092, 24, "England-1", RepairRoutine::None, 0, 0x00}, /* 1253 */ \
    {SignatureKind::File, exactPatternStore + 28116, 16, "Enigma-1", RepairRoutine::None, 0, 0x00}, /* 1254 */ \
    {SignatureKind::File, exactPatternStore + 28132, 24, "Enimen-1", RepairRoutine::None, 0, 0x00}, /* 1255 */ \
    {SignatureKind::File, exactPatternStore + 28156, 24, "Enmity-1", RepairRoutine::None, 0, 0x00}, /* 1256 */ \
    {SignatureKind::File, exactPatternStore + 28180, 24, "EnolaGay-1", RepairRoutine::None, 0, 0x00}, /* 1257 */ \
    {SignatureKind::File, exactPatternStore + 28204, 24, "Enterprise-1", RepairRoutine::None, 0, 0x00}, /* 1258 */ \
    {SignatureKind::File, exactPatternStore + 28228, 25, "Entity-1", RepairRoutine::None, 0, 0x00}, /* 1259 */ \
    {SignatureKind::File, exactPatternStore + 28253, 24, "Enu-1", RepairRoutine::None, 0, 0x00}, /* 1260 */ \
    {SignatureKind::File, exactPatternStore + 28277, 24, "Eocb-1", RepairRoutine::None, 0, 0x00}, /* 1261 */ \
    {SignatureKind::File, exactPatternStore + 28301, 22, "Epsilon-1", RepairRoutine::None, 0, 0x00}, /* 1262 */ \
    {SignatureKind::File, exactPatternStore + 28323, 24, "Equals-1", RepairRoutine::None, 0, 0x00}, /* 1263 */ \
    {SignatureKind::File, exactPatternStore + 28347, 24, "Erase-1", RepairRoutine::None, 0, 0x00}, /* 1264 */ \
    {SignatureKind::File, exactPatternStore + 28371, 13, "Erase26-1", RepairRoutine::None, 0, 0x00}, /* 1265 */ \
    {SignatureKind::File, exactPatternStore + 28384, 25, "Erase_boot-1", RepairRoutine::None, 0, 0x00}, /* 1266 */ \
    {SignatureKind::File, exactPatternStore + 28409, 10, "EraseA-1", RepairRoutine::None, 0, 0x00}, /* 1267 */ \
    {SignatureKind::File, exactPatternStore + 28419, 24, "EraseBoot-1", RepairRoutine::None, 0, 0x00}, /* 1268 */ \
    {SignatureKind::File, exactPatternStore + 28443, 24, "EraseHD-1", RepairRoutine::None, 0, 0x00}, /* 1269 */ \
    {SignatureKind::File, exactPatternStore + 28467, 24, "EraseHDD-3", RepairRoutine::None, 0, 0x00}, /* 1270 */ \
    {SignatureKind::File, exactPatternStore + 28491, 24, "EraseMBR-1", RepairRoutine::None, 0, 0x00}, /* 1271 */ \
    {SignatureKind::File, exactPatternStore + 28515, 24, "ErasePT-1", RepairRoutine::None, 0, 0x00}, /* 1272 */ \
    {SignatureKind::File, exactPatternStore + 28539, 24, "Eraser-3", RepairRoutine::None, 0, 0x00}, /* 1273 */ \
    {SignatureKind::File, exactPatternStore + 28563, 24, "EraseTxt-1", RepairRoutine::None, 0, 0x00}, /* 1274 */ \
    {SignatureKind::File, exactPatternStore + 28587, 14, "Erasmus-1", RepairRoutine::None, 0, 0x00}, /* 1275 */ \
    {SignatureKind::File, exactPatternStore + 28601, 24, "Erdem-1", RepairRoutine::None, 0, 0x00}, /* 1276 */ \
    {SignatureKind::File, exactPatternStore + 28625, 24, "Erec-1", RepairRoutine::None, 0, 0x00}, /* 1277 */ \
    {SignatureKind::File, exactPatternStore + 28649, 24, "Eric-1", RepairRoutine::None, 0, 0x00}, /* 1278 */ \
    {SignatureKind::File, exactPatternStore + 28673, 24, "Erin-1", RepairRoutine::None, 0, 0x00}, /* 1279 */ \
    {SignatureKind::File, exactPatternStore + 28697, 23, "Error-1", RepairRoutine::None, 0, 0x00}, /* 1280 */ \
    {SignatureKind::File, exactPatternStore + 28720, 24, "ErrorInc-1", RepairRoutine::None, 0, 0x00}, /* 1281 */ \
    {SignatureKind::File, exactPatternStore + 28744, 24, "ErrorVirus-1", RepairRoutine::None, 0, 0x00}, /* 1282 */ \
    {SignatureKind::File, exactPatternStore + 28768, 24, "Escort-1", RepairRoutine::None, 0, 0x00}, /* 1283 */ \
    {SignatureKind::File, exactPatternStore + 28792, 21, "Esime-1", RepairRoutine::None, 0, 0x00}, /* 1284 */ \
    {SignatureKind::File, exactPatternStore + 28813, 24, "ESP-1", RepairRoutine::None, 0, 0x00}, /* 1285 */ \
    {SignatureKind::File, exactPatternStore + 28837, 24, "Espacio-1", RepairRoutine::None, 0, 0x00}, /* 1286 */ \
    {SignatureKind::File, exactPatternStore + 28861, 24, "Este-1", RepairRoutine::None, 0, 0x00}, /* 1287 */ \
    {SignatureKind::File, exactPatternStore + 28885, 21, "Estier-1", RepairRoutine::None, 0, 0x00}, /* 1288 */ \
    {SignatureKind::File, exactPatternStore + 28906, 24, "Eternity-1", RepairRoutine::None, 0, 0x00}, /* 1289 */ \
    {SignatureKind::File, exactPatternStore + 28930, 24, "Etop-1", RepairRoutine::None, 0, 0x00}, /* 1290 */ \
    {SignatureKind::File, exactPatternStore + 28954, 24, "Etr-1", RepairRoutine::None, 0, 0x00}, /* 1291 */ \
    {SignatureKind::File, exactPatternStore + 28978, 24, "Eumel-1", RepairRoutine::None, 0, 0x00}, /* 1292 */ \
    {SignatureKind::File, exactPatternStore + 29002, 21, "EUPM-1", RepairRoutine::None, 0, 0x00}, /* 1293 */ \
    {SignatureKind::File, exactPatternStore + 29023, 14, "Euro1992-1", RepairRoutine::None, 0, 0x00}, /* 1294 */ \
    {SignatureKind::File, exactPatternStore + 29037, 14, "Europe-1", RepairRoutine::None, 0, 0x00}, /* 1295 */ \
    {SignatureKind::File, exactPatternStore + 29051, 23, "Euskara-1", RepairRoutine::None, 0, 0x00}, /* 1296 */ \
    {SignatureKind::File, exactPatternStore + 29074, 24, "Evasor-1", RepairRoutine::None, 0, 0x00}, /* 1297 */ \
    {SignatureKind::File, exactPatternStore + 29098, 24, "EVC-1", RepairRoutine::None, 0, 0x00}, /* 1298 */ \
    {SignatureKind::File, exactPatternStore + 29122, 24, "Evgenich-1", RepairRoutine::None, 0, 0x00}, /* 1299 */ \
    {SignatureKind::File, exactPatternStore + 29146, 24, "Evil-1", RepairRoutine::None, 0, 0x00}, /* 1300 */ \
    {SignatureKind::File, exactPatternStore + 29170, 22, "EvilHomer-1", RepairRoutine::None, 0, 0x00}, /* 1301 */ \
    {SignatureKind::File, exactPatternStore + 29192, 24, "EVOL-1", RepairRoutine::None, 0, 0x00}, /* 1302 */ \
    {SignatureKind::File, exactPatternStore + 29216, 21, "Evul-1", RepairRoutine::None, 0, 0x00}, /* 1303 */ \
    {SignatureKind::File, exactPatternStore + 29237, 24, "Example-1", RepairRoutine::None, 0, 0x00}, /* 1304 */ \
    {SignatureKind::File, exactPatternStore + 29261, 24, "Excess-1", RepairRoutine::None, 0, 0x00}, /* 1305 */ \
    {SignatureKind::File, exactPatternStore + 29285, 24, "Exe-1", RepairRoutine::None, 0, 0x00}, /* 1306 */ \
    {SignatureKind::File, exactPatternStore + 29309, 24, "Exe2Win-1", RepairRoutine::None, 0, 0x00}, /* 1307 */ \
    {SignatureKind::File, exactPatternStore + 29333, 16, "Exec-1", RepairRoutine::None, 0, 0x00}, /* 1308 */ \
    {SignatureKind::File, exactPatternStore + 29349, 16, "Executioner-1", RepairRoutine::None, 0, 0x00}, /* 1309 */ \
    {SignatureKind::File, exactPatternStore + 29365, 16, "ExeHd-1", RepairRoutine::None, 0, 0x00}, /* 1310 */ \
    {SignatureKind::File, exactPatternStore + 29381, 16, "ExeHeader-1", RepairRoutine::None, 0, 0x00}, /* 1311 */ \
    {SignatureKind::File, exactPatternStore + 29397, 16, "Exile-1", RepairRoutine::None, 0, 0x00}, /* 1312 */ \
    {SignatureKind::File, exactPatternStore + 29413, 23, "Exorcist-1", RepairRoutine::None, 0, 0x00}, /* 1313 */ \
    {SignatureKind::File, exactPatternStore + 29436, 23, "Experiment-1", RepairRoutine::None, 0, 0x00}, /* 1314 */ \
    {SignatureKind::File, exactPatternStore + 29459, 16, "Experiments-1", RepairRoutine::None, 0, 0x00}, /* 1315 */ \
    {SignatureKind::File, exactPatternStore + 29475, 16, "Explorer-1", RepairRoutine::None, 0, 0x00}, /* 1316 */ \
    {SignatureKind::File, exactPatternStore + 29491, 21, "Explosion-1", RepairRoutine::None, 0, 0x00}, /* 1317 */ \
    {SignatureKind::File, exactPatternStore + 29512, 16, "Extasy-1", RepairRoutine::None, 0, 0x00}, /* 1318 */ \
    {SignatureKind::File, exactPatternStore + 29528, 15, "Exterminator-1", RepairRoutine::None, 0, 0x00}, /* 1319 */ \
    {SignatureKind::File, exactPatternStore + 29543, 16, "ExtermV-1", RepairRoutine::None, 0, 0x00}, /* 1320 */ \
    {SignatureKind::File, exactPatternStore + 29559, 14, "F-1", RepairRoutine::None, 0, 0x00}, /* 1321 */ \
    {SignatureKind::File, exactPatternStore + 29573, 16, "F3-1", RepairRoutine::None, 0, 0x00}, /* 1322 */ \
    {SignatureKind::File, exactPatternStore + 29589, 16, "F_word-1", RepairRoutine::None, 0, 0x00}, /* 1323 */ \
    {SignatureKind::File, exactPatternStore + 29605, 16, "Fab-1", RepairRoutine::None, 0, 0x00}, /* 1324 */ \
    {SignatureKind::File, exactPatternStore + 29621, 16, "Face-1", RepairRoutine::None, 0, 0x00}, /* 1325 */ \
    {SignatureKind::File, exactPatternStore + 29637, 16, "Fack-1", RepairRoutine::None, 0, 0x00}, /* 1326 */ \
    {SignatureKind::File, exactPatternStore + 29653, 16, "Faerie-1", RepairRoutine::None, 0, 0x00}, /* 1327 */ \
    {SignatureKind::File, exactPatternStore + 29669, 16, "Failure-1", RepairRoutine::None, 0, 0x00}, /* 1328 */ \
    {SignatureKind::File, exactPatternStore + 29685, 16, "Fair-1", RepairRoutine::None, 0, 0x00}, /* 1329 */ \
    {SignatureKind::File, exactPatternStore + 29701, 16, "FakeAV-104", RepairRoutine::None, 0, 0x00}, /* 1330 */ \
    {SignatureKind::File, exactPatternStore + 29717, 15, "FakeVirX-1", RepairRoutine::None, 0, 0x00}, /* 1331 */ \
    {SignatureKind::File, exactPatternStore + 29732, 16, "Fall-1", RepairRoutine::None, 0, 0x00}, /* 1332 */ \
    {SignatureKind::File, exactPatternStore + 29748, 16, "FallenAngel-1", RepairRoutine::None, 0, 0x00}, /* 1333 */ \
    {SignatureKind::File, exactPatternStore + 29764, 16, "Fanatik-1", RepairRoutine::None, 0, 0x00}, /* 1334 */ \
    {SignatureKind::File, exactPatternStore + 29780, 16, "Faod-1", RepairRoutine::None, 0, 0x00}, /* 1335 */ \
    {SignatureKind::File, exactPatternStore + 29796, 16, "Fasolo-1", RepairRoutine::None, 0, 0x00}, /* 1336 */ \
    {SignatureKind::File, exactPatternStore + 29812, 21, "Fatec-1", RepairRoutine::None, 0, 0x00}, /* 1337 */ \
    {SignatureKind::File, exactPatternStore + 29833, 16, "FatherVirus-1", RepairRoutine::None, 0, 0x00}, /* 1338 */ \
    {SignatureKind::File, exactPatternStore + 29849, 14, "FatherXmas-1", RepairRoutine::None, 0, 0x00}, /* 1339 */ \
    {SignatureKind::File, exactPatternStore + 29863, 16, "Faulkner-1", RepairRoutine::None, 0, 0x00}, /* 1340 */ \
    {SignatureKind::File, exactPatternStore + 29879, 16, "Fault-1", RepairRoutine::None, 0, 0x00}, /* 1341 */ \
    {SignatureKind::File, exactPatternStore + 29895, 16, "Faust-1", RepairRoutine::None, 0, 0x00}, /* 1342 */ \
    {SignatureKind::File, exactPatternStore + 29911, 16, "FaxFree-1", RepairRoutine::None, 0, 0x00}, /* 1343 */ \
    {SignatureKind::File, exactPatternStore + 29927, 16, "Fayte-1", RepairRoutine::None, 0, 0x00}, /* 1344 */ \
    {SignatureKind::File, exactPatternStore + 29943, 16, "FCruncher-1", RepairRoutine::None, 0, 0x00}, /* 1345 */ \
    {SignatureKind::File, exactPatternStore + 29959, 16, "Fear_staticsig-1", RepairRoutine::None, 0, 0x00}, /* 1346 */ \
    {SignatureKind::File, exactPatternStore + 29975, 16, "Feb-1", RepairRoutine::None, 0, 0x00}, /* 1347 */ \
    {SignatureKind::File, exactPatternStore + 29991, 23, "February12-1", RepairRoutine::None, 0, 0x00}, /* 1348 */ \
    {SignatureKind::File, exactPatternStore + 30014, 16, "Feeblemind-1", RepairRoutine::None, 0, 0x00}, /* 1349 */ \
    {SignatureKind::File, exactPatternStore + 30030, 22, "Feist-1", RepairRoutine::None, 0, 0x00}, /* 1350 */ \
    {SignatureKind::File, exactPatternStore + 30052, 16, "Felices-1", RepairRoutine::None, 0, 0x00}, /* 1351 */ \
    {SignatureKind::File, exactPatternStore + 30068, 16, "Feliz-1", RepairRoutine::None, 0, 0x00}, /* 1352 */ \
    {SignatureKind::File, exactPatternStore + 30084, 16, "Fewster-1", RepairRoutine::None, 0, 0x00}, /* 1353 */ \
    {SignatureKind::File, exactPatternStore + 30100, 16, "FF_Char-1", RepairRoutine::None, 0, 0x00}, /* 1354 */ \
    {SignatureKind::File, exactPatternStore + 30116, 16, "FFI-1", RepairRoutine::None, 0, 0x00}, /* 1355 */ \
    {SignatureKind::File, exactPatternStore + 30132, 16, "FGT-1", RepairRoutine::None, 0, 0x00}, /* 1356 */ \
    {SignatureKind::File, exactPatternStore + 30148, 16, "Fiber-1", RepairRoutine::None, 0, 0x00}, /* 1357 */ \
    {SignatureKind::File, exactPatternStore + 30164, 15, "Fich-1", RepairRoutine::None, 0, 0x00}, /* 1358 */ \
    {SignatureKind::File, exactPatternStore + 30179, 22, "Fich_V-1", RepairRoutine::None, 0, 0x00}, /* 1359 */ \
    {SignatureKind::File, exactPatternStore + 30201, 16, "Fichv-3", RepairRoutine::None, 0, 0x00}, /* 1360 */ \
    {SignatureKind::File, exactPatternStore + 30217, 16, "Ficknitz-1", RepairRoutine::None, 0, 0x00}, /* 1361 */ \
    {SignatureKind::File, exactPatternStore + 30233, 21, "Fifo-1", RepairRoutine::None, 0, 0x00}, /* 1362 */ \
    {SignatureKind::File, exactPatternStore + 30254, 16, "Filter-1", RepairRoutine::None, 0, 0x00}, /* 1363 */ \
    {SignatureKind::File, exactPatternStore + 30270, 16, "Find-2", RepairRoutine::None, 0, 0x00}, /* 1364 */ \
    {SignatureKind::File, exactPatternStore + 30286, 16, "FindMe-1", RepairRoutine::None, 0, 0x00}, /* 1365 */ \
    {SignatureKind::File, exactPatternStore + 30302, 15, "Fing-1", RepairRoutine::None, 0, 0x00}, /* 1366 */ \
    {SignatureKind::File, exactPatternStore + 30317, 16, "Fire-3", RepairRoutine::None, 0, 0x00}, /* 1367 */ \
    {SignatureKind::File, exactPatternStore + 30333, 16, "First-1", RepairRoutine::None, 0, 0x00}, /* 1368 */ \
    {SignatureKind::File, exactPatternStore + 30349, 16, "Firstling-1", RepairRoutine::None, 0, 0x00}, /* 1369 */ \
    {SignatureKind::File, exactPatternStore + 30365, 16, "Fis-1", RepairRoutine::None, 0, 0x00}, /* 1370 */ \
    {SignatureKind::File, exactPatternStore + 30381, 20, "Fish-1", RepairRoutine::None, 0, 0x00}, /* 1371 */ \
    {SignatureKind::File, exactPatternStore + 30401, 16, "Fish_damaged-1", RepairRoutine::None, 0, 0x00}, /* 1372 */ \
    {SignatureKind::File, exactPatternStore + 30417, 23, "Fisher-1", RepairRoutine::None, 0, 0x00}, /* 1373 */ \
    {SignatureKind::File, exactPatternStore + 30440, 16, "Fist-2", RepairRoutine::None, 0, 0x00}, /* 1374 */ \
    {SignatureKind::File, exactPatternStore + 30456, 16, "FITA-1", RepairRoutine::None, 0, 0x00}, /* 1375 */ \
    {SignatureKind::File, exactPatternStore + 30472, 16, "Five-1", RepairRoutine::None, 0, 0x00}, /* 1376 */ \
    {SignatureKind::File, exactPatternStore + 30488, 16, "Fivem-1", RepairRoutine::None, 0, 0x00}, /* 1377 */ \
    {SignatureKind::File, exactPatternStore + 30504, 16, "Fjud-1", RepairRoutine::None, 0, 0x00}, /* 1378 */ \
    {SignatureKind::File, exactPatternStore + 30520, 16, "Flaco-1", RepairRoutine::None, 0, 0x00}, /* 1379 */ \
    {SignatureKind::File, exactPatternStore + 30536, 16, "Flaggy-1", RepairRoutine::None, 0, 0x00}, /* 1380 */ \
    {SignatureKind::File, exactPatternStore + 30552, 16, "Flagyll-1", RepairRoutine::None, 0, 0x00}, /* 1381 */ \
    {SignatureKind::File, exactPatternStore + 30568, 15, "Flash-1", RepairRoutine::None, 0, 0x00}, /* 1382 */ \
    {SignatureKind::File, exactPatternStore + 30583, 16, "Flat-1", RepairRoutine::None, 0, 0x00}, /* 1383 */ \
    {SignatureKind::File, exactPatternStore + 30599, 16, "Flavour-1", RepairRoutine::None, 0, 0x00}, /* 1384 */ \
    {SignatureKind::File, exactPatternStore + 30615, 16, "Fletan-1", RepairRoutine::None, 0, 0x00}, /* 1385 */ \
    {SignatureKind::File, exactPatternStore + 30631, 16, "Fli2Mod-1", RepairRoutine::None, 0, 0x00}, /* 1386 */ \
    {SignatureKind::File, exactPatternStore + 30647, 19, "Flip-4", RepairRoutine::None, 0, 0x00}, /* 1387 */ \
    {SignatureKind::File, exactPatternStore + 30666, 16, "Flipflop-1", RepairRoutine::None, 0, 0x00}, /* 1388 */ \
    {SignatureKind::File, exactPatternStore + 30682, 16, "Flood-3", RepairRoutine::None, 0, 0x00}, /* 1389 */ \
    {SignatureKind::File, exactPatternStore + 30698, 16, "Flow-1", RepairRoutine::None, 0, 0x00}, /* 1390 */ \
    {SignatureKind::File, exactPatternStore + 30714, 23, "Flu-1", RepairRoutine::None, 0, 0x00}, /* 1391 */ \
    {SignatureKind::File, exactPatternStore + 30737, 18, "Flue-1", RepairRoutine::None, 0, 0x00}, /* 1392 */ \
    {SignatureKind::File, exactPatternStore + 30755, 16, "FNS-1", RepairRoutine::None, 0, 0x00}, /* 1393 */ \
    {SignatureKind::File, exactPatternStore + 30771, 16, "Fono-1", RepairRoutine::None, 0, 0x00}, /* 1394 */ \
    {SignatureKind::File, exactPatternStore + 30787, 16, "Forever-1", RepairRoutine::None, 0, 0x00}, /* 1395 */ \
    {SignatureKind::File, exactPatternStore + 30803, 16, "Formas-1", RepairRoutine::None, 0, 0x00}, /* 1396 */ \
    {SignatureKind::File, exactPatternStore + 30819, 16, "Format11-1", RepairRoutine::None, 0, 0x00}, /* 1397 */ \
    {SignatureKind::File, exactPatternStore + 30835, 16, "FormatA-2", RepairRoutine::None, 0, 0x00}, /* 1398 */ \
    {SignatureKind::File, exactPatternStore + 30851, 16, "FormatC-5", RepairRoutine::None, 0, 0x00}, /* 1399 */ \
    {SignatureKind::File, exactPatternStore + 30867, 16, "FormatCQU-2", RepairRoutine::None, 0, 0x00}, /* 1400 */ \
    {SignatureKind::File, exactPatternStore + 30883, 16, "FormatMBR-1", RepairRoutine::None, 0, 0x00}, /* 1401 */ \
    {SignatureKind::File, exactPatternStore + 30899, 16, "Fourres-1", RepairRoutine::None, 0, 0x00}, /* 1402 */ \
    {SignatureKind::File, exactPatternStore + 30915, 16, "Fowl-1", RepairRoutine::None, 0, 0x00}, /* 1403 */ \
    {SignatureKind::File, exactPatternStore + 30931, 16, "Foxi-1", RepairRoutine::None, 0, 0x00}, /* 1404 */ \
    {SignatureKind::File, exactPatternStore + 30947, 16, "FP-1", RepairRoutine::None, 0, 0x00}, /* 1405 */ \
    {SignatureKind::File, exactPatternStore + 30963, 16, "Fragment-1", RepairRoutine::None, 0, 0x00}, /* 1406 */ \
    {SignatureKind::File, exactPatternStore + 30979, 16, "France-1", RepairRoutine::None, 0, 0x00}, /* 1407 */ \
    {SignatureKind::File, exactPatternStore + 30995, 16, "Frankenstein-1", RepairRoutine::None, 0, 0x00}, /* 1408 */ \
    {SignatureKind::File, exactPatternStore + 31011, 16, "Fratz-1", RepairRoutine::None, 0, 0x00}, /* 1409 */ \
    {SignatureKind::File, exactPatternStore + 31027, 22, "Freak-1", RepairRoutine::None, 0, 0x00}, /* 1410 */ \
    {SignatureKind::File, exactPatternStore + 31049, 16, "Fred-1", RepairRoutine::None, 0, 0x00}, /* 1411 */ \
    {SignatureKind::File, exactPatternStore + 31065, 16, "Free-1", RepairRoutine::None, 0, 0x00}, /* 1412 */ \
    {SignatureKind::File, exactPatternStore + 31081, 23, "Freedom-1", RepairRoutine::None, 0, 0x00}, /* 1413 */ \
    {SignatureKind::File, exactPatternStore + 31104, 16, "Freemum-1", RepairRoutine::None, 0, 0x00}, /* 1414 */ \
    {SignatureKind::File, exactPatternStore + 31120, 16, "Freew-1", RepairRoutine::None, 0, 0x00}, /* 1415 */ \
    {SignatureKind::File, exactPatternStore + 31136, 16, "Freezer-1", RepairRoutine::None, 0, 0x00}, /* 1416 */ \
    {SignatureKind::File, exactPatternStore + 31152, 16, "FrereJacqu-1", RepairRoutine::None, 0, 0x00}, /* 1417 */ \
    {SignatureKind::File, exactPatternStore + 31168, 22, "Fricker-1", RepairRoutine::None, 0, 0x00}, /* 1418 */ \
    {SignatureKind::File, exactPatternStore + 31190, 16, "Fried-1", RepairRoutine::None, 0, 0x00}, /* 1419 */ \
    {SignatureKind::File, exactPatternStore + 31206, 22, "Friend-1", RepairRoutine::None, 0, 0x00}, /* 1420 */ \
    {SignatureKind::File, exactPatternStore + 31228, 16, "Frisk-1", RepairRoutine::None, 0, 0x00}, /* 1421 */ \
    {SignatureKind::File, exactPatternStore + 31244, 16, "Frizer-1", RepairRoutine::None, 0, 0x00}, /* 1422 */ \
    {SignatureKind::File, exactPatternStore + 31260, 23, "FrodoSoft-1", RepairRoutine::None, 0, 0x00}, /* 1423 */ \
    {SignatureKind::File, exactPatternStore + 31283, 16, "Froll-1", RepairRoutine::None, 0, 0x00}, /* 1424 */ \
    {SignatureKind::File, exactPatternStore + 31299, 16, "Fruit-2", RepairRoutine::None, 0, 0x00}, /* 1425 */ \
    {SignatureKind::File, exactPatternStore + 31315, 25, "Frz-1", RepairRoutine::None, 0, 0x00}, /* 1426 */ \
    {SignatureKind::File, exactPatternStore + 31340, 16, "FSN-1", RepairRoutine::None, 0, 0x00}, /* 1427 */ \
    {SignatureKind::File, exactPatternStore + 31356, 16, "FTBC-1", RepairRoutine::None, 0, 0x00}, /* 1428 */ \
    {SignatureKind::File, exactPatternStore + 31372, 16, "Fuga-1", RepairRoutine::None, 0, 0x00}, /* 1429 */ \
    {SignatureKind::File, exactPatternStore + 31388, 16, "Funeral-2", RepairRoutine::None, 0, 0x00}, /* 1430 */ \
    {SignatureKind::File, exactPatternStore + 31404, 16, "Funkware-1", RepairRoutine::None, 0, 0x00}, /* 1431 */ \
    {SignatureKind::File, exactPatternStore + 31420, 16, "Futhark-1", RepairRoutine::None, 0, 0x00}, /* 1432 */ \
    {SignatureKind::File, exactPatternStore + 31436, 16, "Future-1", RepairRoutine::None, 0, 0x00}, /* 1433 */ \
    {SignatureKind::File, exactPatternStore + 31452, 16, "FWord-1", RepairRoutine::None, 0, 0x00}, /* 1434 */ \
    {SignatureKind::File, exactPatternStore + 31468, 16, "G-1", RepairRoutine::None, 0, 0x00}, /* 1435 */ \
    {SignatureKind::File, exactPatternStore + 31484, 16, "G2-5", RepairRoutine::None, 0, 0x00}, /* 1436 */ \
    {SignatureKind::File, exactPatternStore + 31500, 16, "G2_based-1", RepairRoutine::None, 0, 0x00}, /* 1437 */ \
    {SignatureKind::File, exactPatternStore + 31516, 16, "G_Virus-1", RepairRoutine::None, 0, 0x00}, /* 1438 */ \
    {SignatureKind::File, exactPatternStore + 31532, 16, "Gabber-1", RepairRoutine::None, 0, 0x00}, /* 1439 */ \
    {SignatureKind::File, exactPatternStore + 31548, 16, "Gad-1", RepairRoutine::None, 0, 0x00}, /* 1440 */ \
    {SignatureKind::File, exactPatternStore + 31564, 16, "Galeocerdo-1", RepairRoutine::None, 0, 0x00}, /* 1441 */ \
    {SignatureKind::File, exactPatternStore + 31580, 16, "Galicia-1", RepairRoutine::None, 0, 0x00}, /* 1442 */ \
    {SignatureKind::File, exactPatternStore + 31596, 16, "Gallery-1", RepairRoutine::None, 0, 0x00}, /* 1443 */ \
    {SignatureKind::File, exactPatternStore + 31612, 16, "Galt-1", RepairRoutine::None, 0, 0x00}, /* 1444 */ \
    {SignatureKind::File, exactPatternStore + 31628, 16, "Galya-1", RepairRoutine::None, 0, 0x00}, /* 1445 */ \
    {SignatureKind::File, exactPatternStore + 31644, 16, "Game-1", RepairRoutine::None, 0, 0x00}, /* 1446 */ \
    {SignatureKind::File, exactPatternStore + 31660, 16, "Gandalf-1", RepairRoutine::None, 0, 0x00}, /* 1447 */ \
    {SignatureKind::File, exactPatternStore + 31676, 16, "Ganja-1", RepairRoutine::None, 0, 0x00}, /* 1448 */ \
    {SignatureKind::File, exactPatternStore + 31692, 16, "Garfio-1", RepairRoutine::None, 0, 0x00}, /* 1449 */ \
    {SignatureKind::File, exactPatternStore + 31708, 16, "Gateway-1", RepairRoutine::None, 0, 0x00}, /* 1450 */ \
    {SignatureKind::File, exactPatternStore + 31724, 16, "Gawenda-1", RepairRoutine::None, 0, 0x00}, /* 1451 */ \
    {SignatureKind::File, exactPatternStore + 31740, 16, "Gcae-1", RepairRoutine::None, 0, 0x00}, /* 1452 */ \
    {SignatureKind::File, exactPatternStore + 31756, 16, "GD-1", RepairRoutine::None, 0, 0x00}, /* 1453 */ \
    {SignatureKind::File, exactPatternStore + 31772, 16, "Gdynia-1", RepairRoutine::None, 0, 0x00}, /* 1454 */ \
    {SignatureKind::File, exactPatternStore + 31788, 16, "Geek-1", RepairRoutine::None, 0, 0x00}, /* 1455 */ \
    {SignatureKind::File, exactPatternStore + 31804, 16, "GeeZee-1", RepairRoutine::None, 0, 0x00}, /* 1456 */ \
    {SignatureKind::File, exactPatternStore + 31820, 16, "GeldWash-1", RepairRoutine::None, 0, 0x00}, /* 1457 */ \
    {SignatureKind::File, exactPatternStore + 31836, 16, "Gen-1", RepairRoutine::None, 0, 0x00}, /* 1458 */ \
    {SignatureKind::File, exactPatternStore + 31852, 16, "Gena-1", RepairRoutine::None, 0, 0x00}, /* 1459 */ \
    {SignatureKind::File, exactPatternStore + 31868, 16, "GenDrop-1", RepairRoutine::None, 0, 0x00}, /* 1460 */ \
    {SignatureKind::File, exactPatternStore + 31884, 16, "Gene-1", RepairRoutine::None, 0, 0x00}, /* 1461 */ \
    {SignatureKind::File, exactPatternStore + 31900, 16, "Genesis-1", RepairRoutine::None, 0, 0x00}, /* 1462 */ \
    {SignatureKind::File, exactPatternStore + 31916, 16, "Genius-1", RepairRoutine::None, 0, 0x00}, /* 1463 */ \
    {SignatureKind::File, exactPatternStore + 31932, 16, "Genocide-1", RepairRoutine::None, 0, 0x00}, /* 1464 */ \
    {SignatureKind::File, exactPatternStore + 31948, 16, "Gentry-1", RepairRoutine::None, 0, 0x00}, /* 1465 */ \
    {SignatureKind::File, exactPatternStore + 31964, 16, "GenVir-1", RepairRoutine::None, 0, 0x00}, /* 1466 */ \
    {SignatureKind::File, exactPatternStore + 31980, 16, "GenViroverwriting-1", RepairRoutine::None, 0, 0x00}, /* 1467 */ \
    {SignatureKind::File, exactPatternStore + 31996, 16, "GERD-1", RepairRoutine::None, 0, 0x00}, /* 1468 */ \
    {SignatureKind::File, exactPatternStore + 32012, 16, "Gerg-2", RepairRoutine::None, 0, 0x00}, /* 1469 */ \
    {SignatureKind::File, exactPatternStore + 32028, 16, "Gergana-2", RepairRoutine::None, 0, 0x00}, /* 1470 */ \
    {SignatureKind::File, exactPatternStore + 32044, 16, "Germ-1", RepairRoutine::None, 0, 0x00}, /* 1471 */ \
    {SignatureKind::File, exactPatternStore + 32060, 16, "Getit-1", RepairRoutine::None, 0, 0x00}, /* 1472 */ \
    {SignatureKind::File, exactPatternStore + 32076, 16, "Ghost-2", RepairRoutine::None, 0, 0x00}, /* 1473 */ \
    {SignatureKind::File, exactPatternStore + 32092, 16, "Gidra-1", RepairRoutine::None, 0, 0x00}, /* 1474 */ \
    {SignatureKind::File, exactPatternStore + 32108, 16, "Gift-1", RepairRoutine::None, 0, 0x00}, /* 1475 */ \
    {SignatureKind::File, exactPatternStore + 32124, 16, "Gimon-1", RepairRoutine::None, 0, 0x00}, /* 1476 */ \
    {SignatureKind::File, exactPatternStore + 32140, 16, "Gimp-1", RepairRoutine::None, 0, 0x00}, /* 1477 */ \
    {SignatureKind::File, exactPatternStore + 32156, 16, "Ginger-1", RepairRoutine::None, 0, 0x00}, /* 1478 */ \
    {SignatureKind::File, exactPatternStore + 32172, 16, "Gippo-1", RepairRoutine::None, 0, 0x00}, /* 1479 */ \
    {SignatureKind::File, exactPatternStore + 32188, 16, "Gipro-1", RepairRoutine::None, 0, 0x00}, /* 1480 */ \
    {SignatureKind::File, exactPatternStore + 32204, 16, "Girafe-1", RepairRoutine::None, 0, 0x00}, /* 1481 */ \
    {SignatureKind::File, exactPatternStore + 32220, 16, "Girl-1", RepairRoutine::None, 0, 0x00}, /* 1482 */ \
    {SignatureKind::File, exactPatternStore + 32236, 16, "Gisela-1", RepairRoutine::None, 0, 0x00}, /* 1483 */ \
    {SignatureKind::File, exactPatternStore + 32252, 16, "Glaurung-1", RepairRoutine::None, 0, 0x00}, /* 1484 */ \
    {SignatureKind::File, exactPatternStore + 32268, 16, "Glemp-1", RepairRoutine::None, 0, 0x00}, /* 1485 */ \
    {SignatureKind::File, exactPatternStore + 32284, 16, "Gliss-1", RepairRoutine::None, 0, 0x00}, /* 1486 */ \
    {SignatureKind::File, exactPatternStore + 32300, 16, "Globe-3", RepairRoutine::None, 0, 0x00}, /* 1487 */ \
    {SignatureKind::File, exactPatternStore + 32316, 16, "Glowa-1", RepairRoutine::None, 0, 0x00}, /* 1488 */ \
    {SignatureKind::File, exactPatternStore + 32332, 16, "Gluck-1", RepairRoutine::None, 0, 0x00}, /* 1489 */ \
    {SignatureKind::File, exactPatternStore + 32348, 16, "Glupak-1", RepairRoutine::None, 0, 0x00}, /* 1490 */ \
    {SignatureKind::File, exactPatternStore + 32364, 16, "Gly-1", RepairRoutine::None, 0, 0x00}, /* 1491 */ \
    {SignatureKind::File, exactPatternStore + 32380, 16, "Gobleen-1", RepairRoutine::None, 0, 0x00}, /* 1492 */ \
    {SignatureKind::File, exactPatternStore + 32396, 16, "Gobot-3", RepairRoutine::None, 0, 0x00}, /* 1493 */ \
    {SignatureKind::File, exactPatternStore + 32412, 16, "Goga-1", RepairRoutine::None, 0, 0x00}, /* 1494 */ \
    {SignatureKind::File, exactPatternStore + 32428, 16, "Gol-1", RepairRoutine::None, 0, 0x00}, /* 1495 */ \
    {SignatureKind::File, exactPatternStore + 32444, 16, "Goldbug-1", RepairRoutine::None, 0, 0x00}, /* 1496 */ \
    {SignatureKind::File, exactPatternStore + 32460, 16, "Golgi-1", RepairRoutine::None, 0, 0x00}, /* 1497 */ \
    {SignatureKind::File, exactPatternStore + 32476, 16, "Goma-1", RepairRoutine::None, 0, 0x00}, /* 1498 */ \
    {SignatureKind::File, exactPatternStore + 32492, 16, "Gonads-1", RepairRoutine::None, 0, 0x00}, /* 1499 */ \
    {SignatureKind::File, exactPatternStore + 32508, 16, "Gonzal-1", RepairRoutine::None, 0, 0x00}, /* 1500 */ \
    {SignatureKind::File, exactPatternStore + 32524, 16, "Goodluck-1", RepairRoutine::None, 0, 0x00}, /* 1501 */ \
    {SignatureKind::File, exactPatternStore + 32540, 16, "Goomba-1", RepairRoutine::None, 0, 0x00}, /* 1502 */ \
    {SignatureKind::File, exactPatternStore + 32556, 16, "Gorb-1", RepairRoutine::None, 0, 0x00}, /* 1503 */ \
    {SignatureKind::File, exactPatternStore + 32572, 16, "Gorinich-1", RepairRoutine::None, 0, 0x00}, /* 1504 */ \
    {SignatureKind::File, exactPatternStore + 32588, 16, "Gorlovka-1", RepairRoutine::None, 0, 0x00}, /* 1505 */ \
    {SignatureKind::File, exactPatternStore + 32604, 16, "Gosha-1", RepairRoutine::None, 0, 0x00}, /* 1506 */ \
    {SignatureKind::File, exactPatternStore + 32620, 16, "Gosia-1", RepairRoutine::None, 0, 0x00}, /* 1507 */ \
    {SignatureKind::File, exactPatternStore + 32636, 16, "Gotcha-1", RepairRoutine::None, 0, 0x00}, /* 1508 */ \
    {SignatureKind::File, exactPatternStore + 32652, 16, "Gothic-1", RepairRoutine::None, 0, 0x00}, /* 1509 */ \
    {SignatureKind::File, exactPatternStore + 32668, 16, "Gothmod-1", RepairRoutine::None, 0, 0x00}, /* 1510 */ \
    {SignatureKind::File, exactPatternStore + 32684, 16, "GP-1", RepairRoutine::None, 0, 0x00}, /* 1511 */ \
    {SignatureKind::File, exactPatternStore + 32700, 16, "GR-1", RepairRoutine::None, 0, 0x00}, /* 1512 */ \
    {SignatureKind::File, exactPatternStore + 32716, 16, "Grade-1", RepairRoutine::None, 0, 0x00}, /* 1513 */ \
    {SignatureKind::File, exactPatternStore + 32732, 16, "Grapje-2", RepairRoutine::None, 0, 0x00}, /* 1514 */ \
    {SignatureKind::File, exactPatternStore + 32748, 16, "Gratug-1", RepairRoutine::None, 0, 0x00}, /* 1515 */ \
    {SignatureKind::File, exactPatternStore + 32764, 16, "Greemlin-1", RepairRoutine::None, 0, 0x00}, /* 1516 */ \
    {SignatureKind::File, exactPatternStore + 32780, 16, "GreenBios-1", RepairRoutine::None, 0, 0x00}, /* 1517 */ \
    {SignatureKind::File, exactPatternStore + 32796, 16, "Greenie-1", RepairRoutine::None, 0, 0x00}, /* 1518 */ \
    {SignatureKind::File, exactPatternStore + 32812, 16, "Grither-3", RepairRoutine::None, 0, 0x00}, /* 1519 */ \
    {SignatureKind::File, exactPatternStore + 32828, 16, "Gro-1", RepairRoutine::None, 0, 0x00}, /* 1520 */ \
    {SignatureKind::File, exactPatternStore + 32844, 16, "Grodno-1", RepairRoutine::None, 0, 0x00}, /* 1521 */ \
    {SignatureKind::File, exactPatternStore + 32860, 16, "Grog-2", RepairRoutine::None, 0, 0x00}, /* 1522 */ \
    {SignatureKind::File, exactPatternStore + 32876, 16, "Grog_WildCards-1", RepairRoutine::None, 0, 0x00}, /* 1523 */ \
    {SignatureKind::File, exactPatternStore + 32892, 16, "Grosser-1", RepairRoutine::None, 0, 0x00}, /* 1524 */ \
    {SignatureKind::File, exactPatternStore + 32908, 16, "GrowingBlock-1", RepairRoutine::None, 0, 0x00}, /* 1525 */ \
    {SignatureKind::File, exactPatternStore + 32924, 16, "Grozny-3", RepairRoutine::None, 0, 0x00}, /* 1526 */ \
    {SignatureKind::File, exactPatternStore + 32940, 16, "Grunt-1", RepairRoutine::None, 0, 0x00}, /* 1527 */ \
    {SignatureKind::File, exactPatternStore + 32956, 16, "GS-1", RepairRoutine::None, 0, 0x00}, /* 1528 */ \
    {SignatureKind::File, exactPatternStore + 32972, 16, "Guben-1", RepairRoutine::None, 0, 0x00}, /* 1529 */ \
    {SignatureKind::File, exactPatternStore + 32988, 16, "Guevara-1", RepairRoutine::None, 0, 0x00}, /* 1530 */ \
    {SignatureKind::File, exactPatternStore + 33004, 16, "Gula-1", RepairRoutine::None, 0, 0x00}, /* 1531 */ \
    {SignatureKind::File, exactPatternStore + 33020, 16, "Gullich-1", RepairRoutine::None, 0, 0x00}, /* 1532 */ \
    {SignatureKind::File, exactPatternStore + 33036, 16, "Gummy-1", RepairRoutine::None, 0, 0x00}, /* 1533 */ \
    {SignatureKind::File, exactPatternStore + 33052, 16, "Gunia-1", RepairRoutine::None, 0, 0x00}, /* 1534 */ \
    {SignatureKind::File, exactPatternStore + 33068, 16, "Gunner-1", RepairRoutine::None, 0, 0x00}, /* 1535 */ \
    {SignatureKind::File, exactPatternStore + 33084, 16, "Guppy-1", RepairRoutine::None, 0, 0x00}, /* 1536 */ \
    {SignatureKind::File, exactPatternStore + 33100, 16, "Gusano-1", RepairRoutine::None, 0, 0x00}, /* 1537 */ \
    {SignatureKind::File, exactPatternStore + 33116, 16, "GV-1", RepairRoutine::None, 0, 0x00}, /* 1538 */ \
    {SignatureKind::File, exactPatternStore + 33132, 16, "Gyro-1", RepairRoutine::None, 0, 0x00}, /* 1539 */ \
    {SignatureKind::File, exactPatternStore + 33148, 16, "Gysium-1", RepairRoutine::None, 0, 0x00}, /* 1540 */ \
    {SignatureKind::File, exactPatternStore + 33164, 16, "H-2", RepairRoutine::None, 0, 0x00}, /* 1541 */ \
    {SignatureKind::File, exactPatternStore + 33180, 16, "H8-1", RepairRoutine::None, 0, 0x00}, /* 1542 */ \
    {SignatureKind::File, exactPatternStore + 33196, 16, "Hack-1", RepairRoutine::None, 0, 0x00}, /* 1543 */ \
    {SignatureKind::File, exactPatternStore + 33212, 16, "Hackarmy-10", RepairRoutine::None, 0, 0x00}, /* 1544 */ \
    {SignatureKind::File, exactPatternStore + 33228, 16, "Hacker-2", RepairRoutine::None, 0, 0x00}, /* 1545 */ \
    {SignatureKind::File, exactPatternStore + 33244, 16, "Hackin-1", RepairRoutine::None, 0, 0x00}, /* 1546 */ \
    {SignatureKind::File, exactPatternStore + 33260, 16, "HackMaster-1", RepairRoutine::None, 0, 0x00}, /* 1547 */ \
    {SignatureKind::File, exactPatternStore + 33276, 16, "Hadi-1", RepairRoutine::None, 0, 0x00}, /* 1548 */ \
    {SignatureKind::File, exactPatternStore + 33292, 16, "Hafen-1", RepairRoutine::None, 0, 0x00}, /* 1549 */ \
    {SignatureKind::File, exactPatternStore + 33308, 16, "Hafenstrasse-1", RepairRoutine::None, 0, 0x00}, /* 1550 */ \
    {SignatureKind::File, exactPatternStore + 33324, 16, "Hail-1", RepairRoutine::None, 0, 0x00}, /* 1551 */ \
    {SignatureKind::File, exactPatternStore + 33340, 16, "Hal-1", RepairRoutine::None, 0, 0x00}, /* 1552 */ \
    {SignatureKind::File, exactPatternStore + 33356, 16, "HAL_2862-1", RepairRoutine::None, 0, 0x00}, /* 1553 */ \
    {SignatureKind::File, exactPatternStore + 33372, 16, "Haldeman-1", RepairRoutine::None, 0, 0x00}, /* 1554 */ \
    {SignatureKind::File, exactPatternStore + 33388, 16, "Half-2", RepairRoutine::None, 0, 0x00}, /* 1555 */ \
    {SignatureKind::File, exactPatternStore + 33404, 16, "Halka-1", RepairRoutine::None, 0, 0x00}, /* 1556 */ \
    {SignatureKind::File, exactPatternStore + 33420, 16, "Hallo-1", RepairRoutine::None, 0, 0x00}, /* 1557 */ \
    {SignatureKind::File, exactPatternStore + 33436, 16, "Hammer-1", RepairRoutine::None, 0, 0x00}, /* 1558 */ \
    {SignatureKind::File, exactPatternStore + 33452, 16, "Hamster-1", RepairRoutine::None, 0, 0x00}, /* 1559 */ \
    {SignatureKind::File, exactPatternStore + 33468, 16, "Handy-1", RepairRoutine::None, 0, 0x00}, /* 1560 */ \
    {SignatureKind::File, exactPatternStore + 33484, 16, "Hannibal-1", RepairRoutine::None, 0, 0x00}, /* 1561 */ \
    {SignatureKind::File, exactPatternStore + 33500, 16, "Happinez-1", RepairRoutine::None, 0, 0x00}, /* 1562 */ \
    {SignatureKind::File, exactPatternStore + 33516, 16, "Happy-3", RepairRoutine::None, 0, 0x00}, /* 1563 */ \
    {SignatureKind::File, exactPatternStore + 33532, 16, "HappyMonday-2", RepairRoutine::None, 0, 0x00}, /* 1564 */ \
    {SignatureKind::File, exactPatternStore + 33548, 16, "HappyNewYear-3", RepairRoutine::None, 0, 0x00}, /* 1565 */ \
    {SignatureKind::File, exactPatternStore + 33564, 16, "Hare-1", RepairRoutine::None, 0, 0x00}, /* 1566 */ \
    {SignatureKind::File, exactPatternStore + 33580, 16, "Hate-1", RepairRoutine::None, 0, 0x00}, /* 1567 */ \
    {SignatureKind::File, exactPatternStore + 33596, 16, "Hates-1", RepairRoutine::None, 0, 0x00}, /* 1568 */ \
    {SignatureKind::File, exactPatternStore + 33612, 16, "Hatev-1", RepairRoutine::None, 0, 0x00}, /* 1569 */ \
    {SignatureKind::File, exactPatternStore + 33628, 16, "Haunt-1", RepairRoutine::None, 0, 0x00}, /* 1570 */ \
    {SignatureKind::File, exactPatternStore + 33644, 16, "Havjiva-1", RepairRoutine::None, 0, 0x00}, /* 1571 */ \
    {SignatureKind::File, exactPatternStore + 33660, 16, "Havoc-2", RepairRoutine::None, 0, 0x00}, /* 1572 */ \
    {SignatureKind::File, exactPatternStore + 33676, 16, "Hbr-1", RepairRoutine::None, 0, 0x00}, /* 1573 */ \
    {SignatureKind::File, exactPatternStore + 33692, 16, "HBT-1", RepairRoutine::None, 0, 0x00}, /* 1574 */ \
    {SignatureKind::File, exactPatternStore + 33708, 16, "Hburg-1", RepairRoutine::None, 0, 0x00}, /* 1575 */ \
    {SignatureKind::File, exactPatternStore + 33724, 16, "HBV-1", RepairRoutine::None, 0, 0x00}, /* 1576 */ \
    {SignatureKind::File, exactPatternStore + 33740, 16, "HD-1", RepairRoutine::None, 0, 0x00}, /* 1577 */ \
    {SignatureKind::File, exactPatternStore + 33756, 16, "HDKiller-2", RepairRoutine::None, 0, 0x00}, /* 1578 */ \
    {SignatureKind::File, exactPatternStore + 33772, 16, "Headache-1", RepairRoutine::None, 0, 0x00}, /* 1579 */ \
    {SignatureKind::File, exactPatternStore + 33788, 16, "Headless-1", RepairRoutine::None, 0, 0x00}, /* 1580 */ \
    {SignatureKind::File, exactPatternStore + 33804, 16, "Worm.Heather-1", RepairRoutine::None, 0, 0x00}, /* 1581 */ \
    {SignatureKind::File, exactPatternStore + 33820, 16, "Hector-1", RepairRoutine::None, 0, 0x00}, /* 1582 */ \
    {SignatureKind::File, exactPatternStore + 33836, 16, "Heeva-1", RepairRoutine::None, 0, 0x00}, /* 1583 */ \
    {SignatureKind::File, exactPatternStore + 33852, 16, "Heja-1", RepairRoutine::None, 0, 0x00}, /* 1584 */ \
    {SignatureKind::File, exactPatternStore + 33868, 16, "Helga-1", RepairRoutine::None, 0, 0x00}, /* 1585 */ \
    {SignatureKind::File, exactPatternStore + 33884, 16, "Helicopter-1", RepairRoutine::None, 0, 0x00}, /* 1586 */ \
    {SignatureKind::File, exactPatternStore + 33900, 16, "Hell-2", RepairRoutine::None, 0, 0x00}, /* 1587 */ \
    {SignatureKind::File, exactPatternStore + 33916, 16, "HellAwaits-1", RepairRoutine::None, 0, 0x00}, /* 1588 */ \
    {SignatureKind::File, exactPatternStore + 33932, 16, "Hellfire-1", RepairRoutine::None, 0, 0x00}, /* 1589 */ \
    {SignatureKind::File, exactPatternStore + 33948, 16, "Hellis-1", RepairRoutine::None, 0, 0x00}, /* 1590 */ \
    {SignatureKind::File, exactPatternStore + 33964, 16, "Hello-4", RepairRoutine::None, 0, 0x00}, /* 1591 */ \
    {SignatureKind::File, exactPatternStore + 33980, 16, "HelloBaby-1", RepairRoutine::None, 0, 0x00}, /* 1592 */ \
    {SignatureKind::File, exactPatternStore + 33996, 16, "HelloUser-1", RepairRoutine::None, 0, 0x00}, /* 1593 */ \
    {SignatureKind::File, exactPatternStore + 34012, 16, "Helloween-1", RepairRoutine::None, 0, 0x00}, /* 1594 */ \
    {SignatureKind::File, exactPatternStore + 34028, 16, "Helloy-1", RepairRoutine::None, 0, 0x00}, /* 1595 */ \
    {SignatureKind::File, exactPatternStore + 34044, 16, "HellRaizer-1", RepairRoutine::None, 0, 0x00}, /* 1596 */ \
    {SignatureKind::File, exactPatternStore + 34060, 16, "Hellspawn-1", RepairRoutine::None, 0, 0x00}, /* 1597 */ \
    {SignatureKind::File, exactPatternStore + 34076, 16, "Henon-1", RepairRoutine::None, 0, 0x00}, /* 1598 */ \
    {SignatureKind::File, exactPatternStore + 34092, 16, "Herb-1", RepairRoutine::None, 0, 0x00}, /* 1599 */ \
    {SignatureKind::File, exactPatternStore + 34108, 16, "Herman-1", RepairRoutine::None, 0, 0x00}, /* 1600 */ \
    {SignatureKind::File, exactPatternStore + 34124, 16, "Hermetica-1", RepairRoutine::None, 0, 0x00}, /* 1601 */ \
    {SignatureKind::File, exactPatternStore + 34140, 16, "Hexam-1", RepairRoutine::None, 0, 0x00}, /* 1602 */ \
    {SignatureKind::File, exactPatternStore + 34156, 16, "HexVir-1", RepairRoutine::None, 0, 0x00}, /* 1603 */ \
    {SignatureKind::File, exactPatternStore + 34172, 16, "HeyChris-1", RepairRoutine::None, 0, 0x00}, /* 1604 */ \
    {SignatureKind::File, exactPatternStore + 34188, 16, "HFR-1", RepairRoutine::None, 0, 0x00}, /* 1605 */ \
    {SignatureKind::File, exactPatternStore + 34204, 16, "HG-1", RepairRoutine::None, 0, 0x00}, /* 1606 */ \
    {SignatureKind::File, exactPatternStore + 34220, 16, "HH-1", RepairRoutine::None, 0, 0x00}, /* 1607 */ \
    {SignatureKind::File, exactPatternStore + 34236, 16, "HHH-2", RepairRoutine::None, 0, 0x00}, /* 1608 */ \
    {SignatureKind::File, exactPatternStore + 34252, 16, "HI-1", RepairRoutine::None, 0, 0x00}, /* 1609 */ \
    {SignatureKind::File, exactPatternStore + 34268, 16, "Hidembr-1", RepairRoutine::None, 0, 0x00}, /* 1610 */ \
    {SignatureKind::File, exactPatternStore + 34284, 16, "Hidenowt-3", RepairRoutine::None, 0, 0x00}, /* 1611 */ \
    {SignatureKind::File, exactPatternStore + 34300, 16, "Hip-1", RepairRoutine::None, 0, 0x00}, /* 1612 */ \
    {SignatureKind::File, exactPatternStore + 34316, 16, "Hiperion-1", RepairRoutine::None, 0, 0x00}, /* 1613 */ \
    {SignatureKind::File, exactPatternStore + 34332, 16, "Hipp-1", RepairRoutine::None, 0, 0x00}, /* 1614 */ \
    {SignatureKind::File, exactPatternStore + 34348, 16, "Hiroshima-1", RepairRoutine::None, 0, 0x00}, /* 1615 */ \
    {SignatureKind::File, exactPatternStore + 34364, 16, "Hitchcock-1", RepairRoutine::None, 0, 0x00}, /* 1616 */ \
    {SignatureKind::File, exactPatternStore + 34380, 16, "HIV-3", RepairRoutine::None, 0, 0x00}, /* 1617 */ \
    {SignatureKind::File, exactPatternStore + 34396, 16, "Hiwaga-1", RepairRoutine::None, 0, 0x00}, /* 1618 */ \
    {SignatureKind::File, exactPatternStore + 34412, 16, "HKill-1", RepairRoutine::None, 0, 0x00}, /* 1619 */ \
    {SignatureKind::File, exactPatternStore + 34428, 16, "Hmyr-1", RepairRoutine::None, 0, 0x00}, /* 1620 */ \
    {SignatureKind::File, exactPatternStore + 34444, 16, "HNY-1", RepairRoutine::None, 0, 0x00}, /* 1621 */ \
    {SignatureKind::File, exactPatternStore + 34460, 16, "Hob-1", RepairRoutine::None, 0, 0x00}, /* 1622 */ \
    {SignatureKind::File, exactPatternStore + 34476, 16, "Holiday-1", RepairRoutine::None, 0, 0x00}, /* 1623 */ \
    {SignatureKind::File, exactPatternStore + 34492, 16, "Holo-3", RepairRoutine::None, 0, 0x00}, /* 1624 */ \
    {SignatureKind::File, exactPatternStore + 34508, 16, "Holocast-1", RepairRoutine::None, 0, 0x00}, /* 1625 */ \
    {SignatureKind::File, exactPatternStore + 34524, 16, "Homecoming-1", RepairRoutine::None, 0, 0x00}, /* 1626 */ \
    {SignatureKind::File, exactPatternStore + 34540, 16, "HOMER-1", RepairRoutine::None, 0, 0x00}, /* 1627 */ \
    {SignatureKind::File, exactPatternStore + 34556, 16, "Honey-1", RepairRoutine::None, 0, 0x00}, /* 1628 */ \
    {SignatureKind::File, exactPatternStore + 34572, 16, "HongKang-1", RepairRoutine::None, 0, 0x00}, /* 1629 */ \
    {SignatureKind::File, exactPatternStore + 34588, 16, "Hooks-1", RepairRoutine::None, 0, 0x00}, /* 1630 */ \
    {SignatureKind::File, exactPatternStore + 34604, 16, "Horns-1", RepairRoutine::None, 0, 0x00}, /* 1631 */ \
    {SignatureKind::File, exactPatternStore + 34620, 16, "Horny-1", RepairRoutine::None, 0, 0x00}, /* 1632 */ \
    {SignatureKind::File, exactPatternStore + 34636, 16, "Howard-1", RepairRoutine::None, 0, 0x00}, /* 1633 */ \
    {SignatureKind::File, exactPatternStore + 34652, 16, "HS-1", RepairRoutine::None, 0, 0x00}, /* 1634 */ \
    {SignatureKind::File, exactPatternStore + 34668, 16, "HtTM-1", RepairRoutine::None, 0, 0x00}, /* 1635 */ \
    {SignatureKind::File, exactPatternStore + 34684, 16, "Hue-1", RepairRoutine::None, 0, 0x00}, /* 1636 */ \
    {SignatureKind::File, exactPatternStore + 34700, 16, "Huerta-1", RepairRoutine::None, 0, 0x00}, /* 1637 */ \
    {SignatureKind::File, exactPatternStore + 34716, 16, "Hungarian-1", RepairRoutine::None, 0, 0x00}, /* 1638 */ \
    {SignatureKind::File, exactPatternStore + 34732, 16, "Hungry-1", RepairRoutine::None, 0, 0x00}, /* 1639 */ \
    {SignatureKind::File, exactPatternStore + 34748, 16, "HV-1", RepairRoutine::None, 0, 0x00}, /* 1640 */ \
    {SignatureKind::File, exactPatternStore + 34764, 16, "Hwang-1", RepairRoutine::None, 0, 0x00}, /* 1641 */ \
    {SignatureKind::File, exactPatternStore + 34780, 16, "HXH-1", RepairRoutine::None, 0, 0x00}, /* 1642 */ \
    {SignatureKind::File, exactPatternStore + 34796, 16, "Hybryd-1", RepairRoutine::None, 0, 0x00}, /* 1643 */ \
    {SignatureKind::File, exactPatternStore + 34812, 16, "Hydra-1", RepairRoutine::None, 0, 0x00}, /* 1644 */ \
    {SignatureKind::File, exactPatternStore + 34828, 16, "Hymn-1", RepairRoutine::None, 0, 0x00}, /* 1645 */ \
    {SignatureKind::File, exactPatternStore + 34844, 16, "Hypnotiser-1", RepairRoutine::None, 0, 0x00}, /* 1646 */ \
    {SignatureKind::File, exactPatternStore + 34860, 16, "Hysterya-1", RepairRoutine::None, 0, 0x00}, /* 1647 */ \
    {SignatureKind::File, exactPatternStore + 34876, 16, "I13-1", RepairRoutine::None, 0, 0x00}, /* 1648 */ \
    {SignatureKind::File, exactPatternStore + 34892, 16, "I_Love_Dos-1", RepairRoutine::None, 0, 0x00}, /* 1649 */ \
    {SignatureKind::File, exactPatternStore + 34908, 16, "IAM-1", RepairRoutine::None, 0, 0x00}, /* 1650 */ \
    {SignatureKind::File, exactPatternStore + 34924, 16, "IATD-1", RepairRoutine::None, 0, 0x00}, /* 1651 */ \
    {SignatureKind::File, exactPatternStore + 34940, 16, "Iblis-1", RepairRoutine::None, 0, 0x00}, /* 1652 */ \
    {SignatureKind::File, exactPatternStore + 34956, 16, "ICE-1", RepairRoutine::None, 0, 0x00}, /* 1653 */ \
    {SignatureKind::File, exactPatternStore + 34972, 16, "IceCream-1", RepairRoutine::None, 0, 0x00}, /* 1654 */ \
    {SignatureKind::File, exactPatternStore + 34988, 16, "Icelandic-1", RepairRoutine::None, 0, 0x00}, /* 1655 */ \
    {SignatureKind::File, exactPatternStore + 35004, 16, "Ichthum-1", RepairRoutine::None, 0, 0x00}, /* 1656 */ \
    {SignatureKind::File, exactPatternStore + 35020, 16, "Icon-1", RepairRoutine::None, 0, 0x00}, /* 1657 */ \
    {SignatureKind::File, exactPatternStore + 35036, 16, "ID-1", RepairRoutine::None, 0, 0x00}, /* 1658 */ \
    {SignatureKind::File, exactPatternStore + 35052, 16, "Ida-1", RepairRoutine::None, 0, 0x00}, /* 1659 */ \
    {SignatureKind::File, exactPatternStore + 35068, 16, "Idier-1", RepairRoutine::None, 0, 0x00}, /* 1660 */ \
    {SignatureKind::File, exactPatternStore + 35084, 16, "Idiot-1", RepairRoutine::None, 0, 0x00}, /* 1661 */ \
    {SignatureKind::File, exactPatternStore + 35100, 16, "Ieronim-2", RepairRoutine::None, 0, 0x00}, /* 1662 */ \
    {SignatureKind::File, exactPatternStore + 35116, 16, "Iet-1", RepairRoutine::None, 0, 0x00}, /* 1663 */ \
    {SignatureKind::File, exactPatternStore + 35132, 16, "Ifor-1", RepairRoutine::None, 0, 0x00}, /* 1664 */ \
    {SignatureKind::File, exactPatternStore + 35148, 16, "Ighty-1", RepairRoutine::None, 0, 0x00}, /* 1665 */ \
    {SignatureKind::File, exactPatternStore + 35164, 16, "Ilefthome-1", RepairRoutine::None, 0, 0x00}, /* 1666 */ \
    {SignatureKind::File, exactPatternStore + 35180, 16, "ILONA-1", RepairRoutine::None, 0, 0x00}, /* 1667 */ \
    {SignatureKind::File, exactPatternStore + 35196, 16, "IMI-1", RepairRoutine::None, 0, 0x00}, /* 1668 */ \
    {SignatureKind::File, exactPatternStore + 35212, 16, "Immigran-1", RepairRoutine::None, 0, 0x00}, /* 1669 */ \
    {SignatureKind::File, exactPatternStore + 35228, 16, "Immortal-1", RepairRoutine::None, 0, 0x00}, /* 1670 */ \
    {SignatureKind::File, exactPatternStore + 35244, 16, "Immune-1", RepairRoutine::None, 0, 0x00}, /* 1671 */ \
    {SignatureKind::File, exactPatternStore + 35260, 16, "Inaw-1", RepairRoutine::None, 0, 0x00}, /* 1672 */ \
    {SignatureKind::File, exactPatternStore + 35276, 16, "Inch-1", RepairRoutine::None, 0, 0x00}, /* 1673 */ \
    {SignatureKind::File, exactPatternStore + 35292, 16, "Incubus-1", RepairRoutine::None, 0, 0x00}, /* 1674 */ \
    {SignatureKind::File, exactPatternStore + 35308, 16, "IndepDay-1", RepairRoutine::None, 0, 0x00}, /* 1675 */ \
    {SignatureKind::File, exactPatternStore + 35324, 16, "Industrial-1", RepairRoutine::None, 0, 0x00}, /* 1676 */ \
    {SignatureKind::File, exactPatternStore + 35340, 16, "Infector-1", RepairRoutine::None, 0, 0x00}, /* 1677 */ \
    {SignatureKind::File, exactPatternStore + 35356, 16, "Influenza-1", RepairRoutine::None, 0, 0x00}, /* 1678 */ \
    {SignatureKind::File, exactPatternStore + 35372, 16, "Worm.Info-5", RepairRoutine::None, 0, 0x00}, /* 1679 */ \
    {SignatureKind::File, exactPatternStore + 35388, 16, "Inopem-1", RepairRoutine::None, 0, 0x00}, /* 1680 */ \
    {SignatureKind::File, exactPatternStore + 35404, 16, "Insane-3", RepairRoutine::None, 0, 0x00}, /* 1681 */ \
    {SignatureKind::File, exactPatternStore + 35420, 16, "Insert-1", RepairRoutine::None, 0, 0x00}, /* 1682 */ \
    {SignatureKind::File, exactPatternStore + 35436, 16, "Inside-1", RepairRoutine::None, 0, 0x00}, /* 1683 */ \
    {SignatureKind::File, exactPatternStore + 35452, 16, "INT-1", RepairRoutine::None, 0, 0x00}, /* 1684 */ \
    {SignatureKind::File, exactPatternStore + 35468, 16, "Int12-1", RepairRoutine::None, 0, 0x00}, /* 1685 */ \
    {SignatureKind::File, exactPatternStore + 35484, 16, "INT13-1", RepairRoutine::None, 0, 0x00}, /* 1686 */ \
    {SignatureKind::File, exactPatternStore + 35500, 16, "Int19-1", RepairRoutine::None, 0, 0x00}, /* 1687 */ \
    {SignatureKind::File, exactPatternStore + 35516, 16, "Int86-1", RepairRoutine::None, 0, 0x00}, /* 1688 */ \
    {SignatureKind::File, exactPatternStore + 35532, 16, "IntBiohazard-1", RepairRoutine::None, 0, 0x00}, /* 1689 */ \
    {SignatureKind::File, exactPatternStore + 35548, 16, "IntendDruid-1", RepairRoutine::None, 0, 0x00}, /* 1690 */ \
    {SignatureKind::File, exactPatternStore + 35564, 16, "Intended-1", RepairRoutine::None, 0, 0x00}, /* 1691 */ \
    {SignatureKind::File, exactPatternStore + 35580, 16, "IntendedBBFF-1", RepairRoutine::None, 0, 0x00}, /* 1692 */ \
    {SignatureKind::File, exactPatternStore + 35596, 16, "Interceptor-2", RepairRoutine::None, 0, 0x00}, /* 1693 */ \
    {SignatureKind::File, exactPatternStore + 35612, 16, "IntFF-1", RepairRoutine::None, 0, 0x00}, /* 1694 */ \
    {SignatureKind::File, exactPatternStore + 35628, 16, "IntLock-1", RepairRoutine::None, 0, 0x00}, /* 1695 */ \
    {SignatureKind::File, exactPatternStore + 35644, 16, "IntMaster-1", RepairRoutine::None, 0, 0x00}, /* 1696 */ \
    {SignatureKind::File, exactPatternStore + 35660, 16, "Into-1", RepairRoutine::None, 0, 0x00}, /* 1697 */ \
    {SignatureKind::File, exactPatternStore + 35676, 16, "IntOv-1", RepairRoutine::None, 0, 0x00}, /* 1698 */ \
    {SignatureKind::File, exactPatternStore + 35692, 16, "Intruder-1", RepairRoutine::None, 0, 0x00}, /* 1699 */ \
    {SignatureKind::File, exactPatternStore + 35708, 16, "IntTrivialWe-1", RepairRoutine::None, 0, 0x00}, /* 1700 */ \
    {SignatureKind::File, exactPatternStore + 35724, 16, "Invader-4", RepairRoutine::None, 0, 0x00}, /* 1701 */ \
    {SignatureKind::File, exactPatternStore + 35740, 16, "InvisibleEvil-1", RepairRoutine::None, 0, 0x00}, /* 1702 */ \
    {SignatureKind::File, exactPatternStore + 35756, 16, "Invol-4", RepairRoutine::None, 0, 0x00}, /* 1703 */ \
    {SignatureKind::File, exactPatternStore + 35772, 16, "Iosys-1", RepairRoutine::None, 0, 0x00}, /* 1704 */ \
    {SignatureKind::File, exactPatternStore + 35788, 16, "Iotm-1", RepairRoutine::None, 0, 0x00}, /* 1705 */ \
    {SignatureKind::File, exactPatternStore + 35804, 16, "Iper-1", RepairRoutine::None, 0, 0x00}, /* 1706 */ \
    {SignatureKind::File, exactPatternStore + 35820, 16, "Iron-1", RepairRoutine::None, 0, 0x00}, /* 1707 */ \
    {SignatureKind::File, exactPatternStore + 35836, 16, "IronMaiden-2", RepairRoutine::None, 0, 0x00}, /* 1708 */ \
    {SignatureKind::File, exactPatternStore + 35852, 16, "Isei-1", RepairRoutine::None, 0, 0x00}, /* 1709 */ \
    {SignatureKind::File, exactPatternStore + 35868, 16, "Israel-1", RepairRoutine::None, 0, 0x00}, /* 1710 */ \
    {SignatureKind::File, exactPatternStore + 35884, 16, "Istanbul-1", RepairRoutine::None, 0, 0x00}, /* 1711 */ \
    {SignatureKind::File, exactPatternStore + 35900, 16, "It-1", RepairRoutine::None, 0, 0x00}, /* 1712 */ \
    {SignatureKind::File, exactPatternStore + 35916, 16, "ItalBoy-1", RepairRoutine::None, 0, 0x00}, /* 1713 */ \
    {SignatureKind::File, exactPatternStore + 35932, 16, "Italian-2", RepairRoutine::None, 0, 0x00}, /* 1714 */ \
    {SignatureKind::File, exactPatternStore + 35948, 16, "ItalianBoy-1", RepairRoutine::None, 0, 0x00}, /* 1715 */ \
    {SignatureKind::File, exactPatternStore + 35964, 16, "ITHA-1", RepairRoutine::None, 0, 0x00}, /* 1716 */ \
    {SignatureKind::File, exactPatternStore + 35980, 16, "Itti-1", RepairRoutine::None, 0, 0x00}, /* 1717 */ \
    {SignatureKind::File, exactPatternStore + 35996, 16, "Itty-1", RepairRoutine::None, 0, 0x00}, /* 1718 */ \
    {SignatureKind::File, exactPatternStore + 36012, 16, "Itv-1", RepairRoutine::None, 0, 0x00}, /* 1719 */ \
    {SignatureKind::File, exactPatternStore + 36028, 16, "Itwisted-1", RepairRoutine::None, 0, 0x00}, /* 1720 */ \
    {SignatureKind::File, exactPatternStore + 36044, 16, "Ivir-1", RepairRoutine::None, 0, 0x00}, /* 1721 */ \
    {SignatureKind::File, exactPatternStore + 36060, 16, "IVP-1", RepairRoutine::None, 0, 0x00}, /* 1722 */ \
    {SignatureKind::File, exactPatternStore + 36076, 16, "IVP_Scroll-1", RepairRoutine::None, 0, 0x00}, /* 1723 */ \
    {SignatureKind::File, exactPatternStore + 36092, 16, "Izvrat-1", RepairRoutine::None, 0, 0x00}, /* 1724 */ \
    {SignatureKind::File, exactPatternStore + 36108, 16, "Ja-1", RepairRoutine::None, 0, 0x00}, /* 1725 */ \
    {SignatureKind::File, exactPatternStore + 36124, 16, "Jabber-1", RepairRoutine::None, 0, 0x00}, /* 1726 */ \
    {SignatureKind::File, exactPatternStore + 36140, 16, "Jackel-1", RepairRoutine::None, 0, 0x00}, /* 1727 */ \
    {SignatureKind::File, exactPatternStore + 36156, 16, "Jacov-16", RepairRoutine::None, 0, 0x00}, /* 1728 */ \
    {SignatureKind::File, exactPatternStore + 36172, 16, "Jags-2", RepairRoutine::None, 0, 0x00}, /* 1729 */ \
    {SignatureKind::File, exactPatternStore + 36188, 16, "Jain-2", RepairRoutine::None, 0, 0x00}, /* 1730 */ \
    {SignatureKind::File, exactPatternStore + 36204, 16, "Jak-2", RepairRoutine::None, 0, 0x00}, /* 1731 */ \
    {SignatureKind::File, exactPatternStore + 36220, 16, "Jakarta-1", RepairRoutine::None, 0, 0x00}, /* 1732 */ \
    {SignatureKind::File, exactPatternStore + 36236, 16, "Jam-1", RepairRoutine::None, 0, 0x00}, /* 1733 */ \
    {SignatureKind::File, exactPatternStore + 36252, 16, "JamesBond-1", RepairRoutine::None, 0, 0x00}, /* 1734 */ \
    {SignatureKind::File, exactPatternStore + 36268, 16, "Janka-1", RepairRoutine::None, 0, 0x00}, /* 1735 */ \
    {SignatureKind::File, exactPatternStore + 36284, 16, "Jara-1", RepairRoutine::None, 0, 0x00}, /* 1736 */ \
    {SignatureKind::File, exactPatternStore + 36300, 16, "Jasmin-1", RepairRoutine::None, 0, 0x00}, /* 1737 */ \
    {SignatureKind::File, exactPatternStore + 36316, 16, "Jasmine-2", RepairRoutine::None, 0, 0x00}, /* 1738 */ \
    {SignatureKind::File, exactPatternStore + 36332, 16, "JD-1", RepairRoutine::None, 0, 0x00}, /* 1739 */ \
    {SignatureKind::File, exactPatternStore + 36348, 16, "JDC-1", RepairRoutine::None, 0, 0x00}, /* 1740 */ \
    {SignatureKind::File, exactPatternStore + 36364, 16, "Jel-1", RepairRoutine::None, 0, 0x00}, /* 1741 */ \
    {SignatureKind::File, exactPatternStore + 36380, 16, "Jenny-1", RepairRoutine::None, 0, 0x00}, /* 1742 */ \
    {SignatureKind::File, exactPatternStore + 36396, 16, "Jeremy-1", RepairRoutine::None, 0, 0x00}, /* 1743 */ \
    {SignatureKind::File, exactPatternStore + 36412, 16, "Jerk-1", RepairRoutine::None, 0, 0x00}, /* 1744 */ \
    {SignatureKind::File, exactPatternStore + 36428, 16, "Jerkin-1", RepairRoutine::None, 0, 0x00}, /* 1745 */ \
    {SignatureKind::File, exactPatternStore + 36444, 16, "Jerusulem-1", RepairRoutine::None, 0, 0x00}, /* 1746 */ \
    {SignatureKind::File, exactPatternStore + 36460, 16, "Jester-1", RepairRoutine::None, 0, 0x00}, /* 1747 */ \
    {SignatureKind::File, exactPatternStore + 36476, 16, "Jester_2-1", RepairRoutine::None, 0, 0x00}, /* 1748 */ \
    {SignatureKind::File, exactPatternStore + 36492, 16, "Jet-1", RepairRoutine::None, 0, 0x00}, /* 1749 */ \
    {SignatureKind::File, exactPatternStore + 36508, 16, "JFA-1", RepairRoutine::None, 0, 0x00}, /* 1750 */ \
    {SignatureKind::File, exactPatternStore + 36524, 16, "Jihou-1", RepairRoutine::None, 0, 0x00}, /* 1751 */ \
    {SignatureKind::File, exactPatternStore + 36540, 16, "Jmc-1", RepairRoutine::None, 0, 0x00}, /* 1752 */ \
    {SignatureKind::File, exactPatternStore + 36556, 16, "Jn-1", RepairRoutine::None, 0, 0x00}, /* 1753 */ \
    {SignatureKind::File, exactPatternStore + 36572, 16, "Joan-1", RepairRoutine::None, 0, 0x00}, /* 1754 */ \
    {SignatureKind::File, exactPatternStore + 36588, 16, "JoJo-1", RepairRoutine::None, 0, 0x00}, /* 1755 */ \
    {SignatureKind::File, exactPatternStore + 36604, 16, "Joker-4", RepairRoutine::None, 0, 0x00}, /* 1756 */ \
    {SignatureKind::File, exactPatternStore + 36620, 16, "Joker3-1", RepairRoutine::None, 0, 0x00}, /* 1757 */ \
    {SignatureKind::File, exactPatternStore + 36636, 16, "Jorgen-1", RepairRoutine::None, 0, 0x00}, /* 1758 */ \
    {SignatureKind::File, exactPatternStore + 36652, 16, "Jorgito-1", RepairRoutine::None, 0, 0x00}, /* 1759 */ \
    {SignatureKind::File, exactPatternStore + 36668, 16, "Jouce-1", RepairRoutine::None, 0, 0x00}, /* 1760 */ \
    {SignatureKind::File, exactPatternStore + 36684, 16, "Jovial-1", RepairRoutine::None, 0, 0x00}, /* 1761 */ \
    {SignatureKind::File, exactPatternStore + 36700, 16, "JT8-1", RepairRoutine::None, 0, 0x00}, /* 1762 */ \
    {SignatureKind::File, exactPatternStore + 36716, 16, "JTD-1", RepairRoutine::None, 0, 0x00}, /* 1763 */ \
    {SignatureKind::File, exactPatternStore + 36732, 16, "JTTP-1", RepairRoutine::None, 0, 0x00}, /* 1764 */ \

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
    {SignatureKind::File, wildcardPatternStore + 298, 29, "DM-330 (w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 13 */ \
    {SignatureKind::File, wildcardPatternStore + 335, 29, "1024-SBC (w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 14 */ \
    {SignatureKind::File, wildcardPatternStore + 374, 18, "HH&H (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 15 */ \
    {SignatureKind::File, wildcardPatternStore + 394, 29, "Simulate(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 16 */ \
    {SignatureKind::File, wildcardPatternStore + 429, 29, "WordSwap1387/1503(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 17 */ \
    {SignatureKind::File, wildcardPatternStore + 460, 29, "WordSwap1391(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 18 */ \
    {SignatureKind::File, wildcardPatternStore + 491, 29, "WordSwap1485(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 19 */ \
    {SignatureKind::File, wildcardPatternStore + 522, 29, "Chemmy (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 20 */ \
    {SignatureKind::File, wildcardPatternStore + 557, 15, "Cheeba (W)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 21 */ \
    {SignatureKind::File, wildcardPatternStore + 574, 28, "Phoenix-2000(w)G", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 22 */ \
    {SignatureKind::File, wildcardPatternStore + 604, 19, "Todor(w)A", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 23 */ \
    {SignatureKind::File, wildcardPatternStore + 625, 29, "3Tunes(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 24 */ \
    {SignatureKind::File, wildcardPatternStore + 660, 20, "PS_MPC-21(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 25 */ \
    {SignatureKind::File, wildcardPatternStore + 682, 24, "Cybertch.501A(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 26 */ \
    {SignatureKind::File, wildcardPatternStore + 708, 29, "B-254(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 27 */ \
    {SignatureKind::File, wildcardPatternStore + 741, 29, "Boot-15(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 28 */ \
    {SignatureKind::File, wildcardPatternStore + 774, 29, "Bootcom-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 29 */ \
    {SignatureKind::File, wildcardPatternStore + 809, 29, "Eclipse-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 30 */ \
    {SignatureKind::File, wildcardPatternStore + 841, 29, "Fec-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 31 */ \
    {SignatureKind::File, wildcardPatternStore + 873, 29, "Killroy-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 32 */ \
    {SignatureKind::File, wildcardPatternStore + 906, 25, "Kysia-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 33 */ \
    {SignatureKind::File, wildcardPatternStore + 937, 29, "Sinowal-63(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 34 */ \
    {SignatureKind::File, wildcardPatternStore + 969, 22, "Amuck-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 35 */ \
    {SignatureKind::File, wildcardPatternStore + 999, 18, "Answer-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 36 */ \
    {SignatureKind::File, wildcardPatternStore + 1020, 29, "AntiEta-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 37 */ \
    {SignatureKind::File, wildcardPatternStore + 1058, 29, "Antipascal-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 38 */ \
    {SignatureKind::File, wildcardPatternStore + 1095, 26, "Aos-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 39 */ \
    {SignatureKind::File, wildcardPatternStore + 1127, 13, "Apparition-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 40 */ \
    {SignatureKind::File, wildcardPatternStore + 1144, 29, "April1st-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 41 */ \
    {SignatureKind::File, wildcardPatternStore + 1181, 27, "Ash-25(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 42 */ \
    {SignatureKind::File, wildcardPatternStore + 1215, 29, "Avcs-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 43 */ \
    {SignatureKind::File, wildcardPatternStore + 1252, 29, "Babilon-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 44 */ \
    {SignatureKind::File, wildcardPatternStore + 1291, 26, "BadSector-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 45 */ \
    {SignatureKind::File, wildcardPatternStore + 1321, 29, "Beda-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 46 */ \
    {SignatureKind::File, wildcardPatternStore + 1356, 29, "Beer-20(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 47 */ \
    {SignatureKind::File, wildcardPatternStore + 1388, 22, "Birgit-47(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 48 */ \
    {SignatureKind::File, wildcardPatternStore + 1417, 29, "BloodMonday-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 49 */ \
    {SignatureKind::File, wildcardPatternStore + 1454, 16, "Bolero-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 50 */ \
    {SignatureKind::File, wildcardPatternStore + 1474, 29, "Bombole-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 51 */ \
    {SignatureKind::File, wildcardPatternStore + 1511, 29, "Borg-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 52 */ \
    {SignatureKind::File, wildcardPatternStore + 1546, 29, "Brontozavr-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 53 */ \
    {SignatureKind::File, wildcardPatternStore + 1579, 29, "Burglar-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 54 */ \
    {SignatureKind::File, wildcardPatternStore + 1611, 29, "C-288(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 55 */ \
    {SignatureKind::File, wildcardPatternStore + 1643, 29, "Camel-10(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 56 */ \
    {SignatureKind::File, wildcardPatternStore + 1675, 27, "Cascade-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 57 */ \
    {SignatureKind::File, wildcardPatternStore + 1711, 19, "Champaigne-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 58 */ \
    {SignatureKind::File, wildcardPatternStore + 1739, 29, "CloneWar-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 59 */ \
    {SignatureKind::File, wildcardPatternStore + 1772, 29, "Companion-34(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 60 */ \
    {SignatureKind::File, wildcardPatternStore + 1809, 29, "Comzone-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 61 */ \
    {SignatureKind::File, wildcardPatternStore + 1846, 24, "Cu-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 62 */ \
    {SignatureKind::File, wildcardPatternStore + 1874, 29, "Cyberwarrior-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 63 */ \
    {SignatureKind::File, wildcardPatternStore + 1907, 14, "Dead-10(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 64 */ \
    {SignatureKind::File, wildcardPatternStore + 1925, 17, "Deicide-16(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 65 */ \
    {SignatureKind::File, wildcardPatternStore + 1948, 29, "Dikshev-54(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 66 */ \
    {SignatureKind::File, wildcardPatternStore + 1989, 18, "Djengine-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 67 */ \
    {SignatureKind::File, wildcardPatternStore + 2011, 28, "DOS-208(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 68 */ \
    {SignatureKind::File, wildcardPatternStore + 2052, 29, "Druidic-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 69 */ \
    {SignatureKind::File, wildcardPatternStore + 2085, 29, "Dutch_Tiny-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 70 */ \
    {SignatureKind::File, wildcardPatternStore + 2123, 28, "Duwende-13(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 71 */ \
    {SignatureKind::File, wildcardPatternStore + 2160, 29, "E-43(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 72 */ \
    {SignatureKind::File, wildcardPatternStore + 2196, 29, "ExeHeader-12(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 73 */ \
    {SignatureKind::File, wildcardPatternStore + 2231, 19, "Explorer-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 74 */ \
    {SignatureKind::File, wildcardPatternStore + 2255, 29, "Fab-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 75 */ \
    {SignatureKind::File, wildcardPatternStore + 2290, 29, "FindMe-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 76 */ \
    {SignatureKind::File, wildcardPatternStore + 2322, 28, "Fitw-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 77 */ \
    {SignatureKind::File, wildcardPatternStore + 2359, 29, "Fivem-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 78 */ \
    {SignatureKind::File, wildcardPatternStore + 2394, 29, "Flavour-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 79 */ \
    {SignatureKind::File, wildcardPatternStore + 2427, 21, "Frodolives-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 80 */ \
    {SignatureKind::File, wildcardPatternStore + 2451, 29, "Gandalf-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 81 */ \
    {SignatureKind::File, wildcardPatternStore + 2491, 18, "Grog-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 82 */ \
    {SignatureKind::File, wildcardPatternStore + 2512, 29, "Hiwaga-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 83 */ \
    {SignatureKind::File, wildcardPatternStore + 2548, 29, "Hong-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 84 */ \
    {SignatureKind::File, wildcardPatternStore + 2587, 29, "HS-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 85 */ \
    {SignatureKind::File, wildcardPatternStore + 2624, 18, "I13-38(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 86 */ \
    {SignatureKind::File, wildcardPatternStore + 2650, 29, "I_Was_Here-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 87 */ \
    {SignatureKind::File, wildcardPatternStore + 2687, 12, "IVP-22(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 88 */ \
    {SignatureKind::File, wildcardPatternStore + 2703, 29, "Jerusalem-55(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 89 */ \
    {SignatureKind::File, wildcardPatternStore + 2738, 29, "Judgement-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 90 */ \
    {SignatureKind::File, wildcardPatternStore + 2771, 22, "Kaczor-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 91 */ \
    {SignatureKind::File, wildcardPatternStore + 2797, 23, "Kalunu-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 92 */ \
    {SignatureKind::File, wildcardPatternStore + 2824, 24, "Kampi-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 93 */ \
    {SignatureKind::File, wildcardPatternStore + 2851, 26, "Karbon-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 94 */ \
    {SignatureKind::File, wildcardPatternStore + 2885, 29, "Kellie-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 95 */ \
    {SignatureKind::File, wildcardPatternStore + 2917, 17, "Keytrap-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 96 */ \
    {SignatureKind::File, wildcardPatternStore + 2937, 28, "Khizhnjak-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 97 */ \
    {SignatureKind::File, wildcardPatternStore + 2977, 29, "Khizhnjak_Gen-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 98 */ \
    {SignatureKind::File, wildcardPatternStore + 3014, 29, "Kia-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 99 */ \
    {SignatureKind::File, wildcardPatternStore + 3048, 29, "Killjpg-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 100 */ \
    {SignatureKind::File, wildcardPatternStore + 3083, 29, "King-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 101 */ \
    {SignatureKind::File, wildcardPatternStore + 3116, 19, "Kitana-20(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 102 */ \
    {SignatureKind::File, wildcardPatternStore + 3138, 29, "Knorkator-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 103 */ \
    {SignatureKind::File, wildcardPatternStore + 3175, 29, "Kode4-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 104 */ \
    {SignatureKind::File, wildcardPatternStore + 3208, 29, "Koder-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 105 */ \
    {SignatureKind::File, wildcardPatternStore + 3240, 29, "Kolya-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 106 */ \
    {SignatureKind::File, wildcardPatternStore + 3277, 29, "Korolev-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 107 */ \
    {SignatureKind::File, wildcardPatternStore + 3316, 21, "Kot-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 108 */ \
    {SignatureKind::File, wildcardPatternStore + 3341, 29, "KOV-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 109 */ \
    {SignatureKind::File, wildcardPatternStore + 3374, 22, "Krasnodar-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 110 */ \
    {SignatureKind::File, wildcardPatternStore + 3400, 29, "Kufu-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 111 */ \
    {SignatureKind::File, wildcardPatternStore + 3437, 29, "Lacimehc-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 112 */ \
    {SignatureKind::File, wildcardPatternStore + 3471, 29, "Leen-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 113 */ \
    {SignatureKind::File, wildcardPatternStore + 3509, 15, "Leprosy-54(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 114 */ \
    {SignatureKind::File, wildcardPatternStore + 3527, 29, "Lesson-10(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 115 */ \
    {SignatureKind::File, wildcardPatternStore + 3564, 29, "Licei-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 116 */ \
    {SignatureKind::File, wildcardPatternStore + 3596, 29, "LoadHigh-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 117 */ \
    {SignatureKind::File, wildcardPatternStore + 3634, 27, "Lokjaw-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 118 */ \
    {SignatureKind::File, wildcardPatternStore + 3665, 17, "Loz-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 119 */ \
    {SignatureKind::File, wildcardPatternStore + 3686, 29, "Lucky-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 120 */ \
    {SignatureKind::File, wildcardPatternStore + 3719, 26, "Lyceum-7(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 121 */ \
    {SignatureKind::File, wildcardPatternStore + 3751, 29, "Mabuhay-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 122 */ \
    {SignatureKind::File, wildcardPatternStore + 3790, 29, "Macedonia-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 123 */ \
    {SignatureKind::File, wildcardPatternStore + 3829, 29, "Mand-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 124 */ \
    {SignatureKind::File, wildcardPatternStore + 3866, 29, "Mikrob-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 125 */ \
    {SignatureKind::File, wildcardPatternStore + 3903, 17, "Miras-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 126 */ \
    {SignatureKind::File, wildcardPatternStore + 3924, 29, "Mnemonix-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 127 */ \
    {SignatureKind::File, wildcardPatternStore + 3962, 23, "Monster-50(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 128 */ \
    {SignatureKind::File, wildcardPatternStore + 3991, 29, "MPC-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 129 */ \
    {SignatureKind::File, wildcardPatternStore + 4026, 26, "Naej-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 130 */ \
    {SignatureKind::File, wildcardPatternStore + 4057, 29, "Naughty-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 131 */ \
    {SignatureKind::File, wildcardPatternStore + 4092, 29, "NRLG-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 132 */ \
    {SignatureKind::File, wildcardPatternStore + 4124, 19, "Ontario-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 133 */ \
    {SignatureKind::File, wildcardPatternStore + 4148, 29, "Oppressor-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 134 */ \
    {SignatureKind::File, wildcardPatternStore + 4185, 29, "Patriot-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 135 */ \
    {SignatureKind::File, wildcardPatternStore + 4220, 29, "PeaceKeeper-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 136 */ \
    {SignatureKind::File, wildcardPatternStore + 4253, 22, "Predator-14(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 137 */ \
    {SignatureKind::File, wildcardPatternStore + 4281, 22, "Prime-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 138 */ \
    {SignatureKind::File, wildcardPatternStore + 4307, 29, "PS-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 139 */ \
    {SignatureKind::File, wildcardPatternStore + 4340, 29, "R-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 140 */ \
    {SignatureKind::File, wildcardPatternStore + 4372, 17, "Remember-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 141 */ \
    {SignatureKind::File, wildcardPatternStore + 4392, 26, "Roller-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 142 */ \
    {SignatureKind::File, wildcardPatternStore + 4426, 29, "Roseanne-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 143 */ \
    {SignatureKind::File, wildcardPatternStore + 4465, 29, "Rubb-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 144 */ \
    {SignatureKind::File, wildcardPatternStore + 4498, 29, "Saboteur-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 145 */ \
    {SignatureKind::File, wildcardPatternStore + 4533, 13, "Sailor-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 146 */ \
    {SignatureKind::File, wildcardPatternStore + 4550, 22, "Say-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 147 */ \
    {SignatureKind::File, wildcardPatternStore + 4580, 29, "Selectron-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 148 */ \
    {SignatureKind::File, wildcardPatternStore + 4617, 29, "Senorita-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 149 */ \
    {SignatureKind::File, wildcardPatternStore + 4652, 24, "Serg-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 150 */ \
    {SignatureKind::File, wildcardPatternStore + 4680, 29, "Shadow-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 151 */ \
    {SignatureKind::File, wildcardPatternStore + 4713, 24, "SillyC-250(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 152 */ \
    {SignatureKind::File, wildcardPatternStore + 4740, 15, "SillyOC-45(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 153 */ \
    {SignatureKind::File, wildcardPatternStore + 4760, 29, "SillyOR-11(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 154 */ \
    {SignatureKind::File, wildcardPatternStore + 4797, 26, "SillyORCE-19(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 155 */ \
    {SignatureKind::File, wildcardPatternStore + 4831, 29, "Simpleton-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 156 */ \
    {SignatureKind::File, wildcardPatternStore + 4868, 29, "Small-742(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 157 */ \
    {SignatureKind::File, wildcardPatternStore + 4905, 29, "SMS-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 158 */ \
    {SignatureKind::File, wildcardPatternStore + 4942, 29, "Soldier-9(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 159 */ \
    {SignatureKind::File, wildcardPatternStore + 4981, 14, "Spooky-19(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 160 */ \
    {SignatureKind::File, wildcardPatternStore + 4998, 29, "Stealthie-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 161 */ \
    {SignatureKind::File, wildcardPatternStore + 5031, 21, "Stormbringer-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 162 */ \
    {SignatureKind::File, wildcardPatternStore + 5058, 10, "Sundevil-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 163 */ \
    {SignatureKind::File, wildcardPatternStore + 5071, 29, "Supra-2(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 164 */ \
    {SignatureKind::File, wildcardPatternStore + 5109, 29, "Survival-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 165 */ \
    {SignatureKind::File, wildcardPatternStore + 5142, 29, "Systa-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 166 */ \
    {SignatureKind::File, wildcardPatternStore + 5179, 20, "Tequila-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 167 */ \
    {SignatureKind::File, wildcardPatternStore + 5206, 29, "Tiny-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 168 */ \
    {SignatureKind::File, wildcardPatternStore + 5245, 29, "Trivial-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 169 */ \
    {SignatureKind::File, wildcardPatternStore + 5278, 29, "Trojan-65(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 170 */ \
    {SignatureKind::File, wildcardPatternStore + 5311, 23, "Tula-5(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 171 */ \
    {SignatureKind::File, wildcardPatternStore + 5338, 29, "Tupas-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 172 */ \
    {SignatureKind::File, wildcardPatternStore + 5371, 29, "Ultimate-3(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 173 */ \
    {SignatureKind::File, wildcardPatternStore + 5404, 29, "Uncoutch-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 174 */ \
    {SignatureKind::File, wildcardPatternStore + 5439, 29, "V-116(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 175 */ \
    {SignatureKind::File, wildcardPatternStore + 5476, 12, "VCL-42(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 176 */ \
    {SignatureKind::File, wildcardPatternStore + 5492, 29, "VGEN-795(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 177 */ \
    {SignatureKind::File, wildcardPatternStore + 5526, 16, "Vienna-120(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 178 */ \
    {SignatureKind::File, wildcardPatternStore + 5546, 29, "Virogen-12(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 179 */ \
    {SignatureKind::File, wildcardPatternStore + 5587, 29, "W-381(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 180 */ \
    {SignatureKind::File, wildcardPatternStore + 5621, 29, "WpcBats-6(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 181 */ \
    {SignatureKind::File, wildcardPatternStore + 5660, 28, "Xav-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 182 */ \
    {SignatureKind::File, wildcardPatternStore + 5692, 29, "Xcat-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 183 */ \
    {SignatureKind::File, wildcardPatternStore + 5725, 24, "Xrce-4(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 184 */ \
    {SignatureKind::File, wildcardPatternStore + 5755, 29, "XRes-7(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 185 */ \
    {SignatureKind::File, wildcardPatternStore + 5792, 29, "Yosha-8(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 186 */ \
    {SignatureKind::File, wildcardPatternStore + 5825, 29, "Youhaveproblem-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 187 */ \
    {SignatureKind::File, wildcardPatternStore + 5860, 17, "Youth-1(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 188 */ \
    {SignatureKind::File, wildcardPatternStore + 5883, 18, "Zorm-16(w)", RepairRoutine::None, WildcardState::StoredEscaped, 0x00}, /* 189 */ \

SignatureTableImage signatureTableImage = {{'S', 'O', 'T', '=', '>'}, {TLVSCAN_EXACT_RECORDS}};
const SignatureRecord builtinSignatureRecords[BuiltinSignatureCount] = {TLVSCAN_EXACT_RECORDS};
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
