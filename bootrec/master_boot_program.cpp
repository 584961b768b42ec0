// The loader put into a partition record whose virus kept no copy of the
// record's code from before the infection. Loaded by the BIOS at 0000:7C00 with DL the boot drive, it
// moves itself to 0000:0600, finds the first partition entry marked active
// (80h), resets the disk and reads that partition's boot sector to 7C00h
// (DL, DH from bytes 0-1 of the entry, CX from bytes 2-3), and jumps to it
// when it ends in 55h AAh. Without an active entry, or when the read fails
// or the sector is not valid, it stays in an endless loop. Offsets below
// are from the start of the record.
#include "bootrec/bootrec.h"

const uint8_t MasterBootProgram[MasterBootProgramSize] = {
    0xFA,                                 // 00  cli
    0x33, 0xC0,                           // 01  xor ax, ax
    0x8E, 0xD0,                           // 03  mov ss, ax
    0xBC, 0x00, 0x7C,                     // 05  mov sp, 7C00h
    0x8E, 0xD8,                           // 08  mov ds, ax
    0x8E, 0xC0,                           // 0A  mov es, ax
    0xFB,                                 // 0C  sti
    0xBE, 0x00, 0x7C,                     // 0D  mov si, 7C00h
    0xBF, 0x00, 0x06,                     // 10  mov di, 0600h
    0xB9, 0x00, 0x01,                     // 13  mov cx, 0100h       ; 256 words
    0xFC,                                 // 16  cld
    0xF3, 0xA5,                           // 17  rep movsw           ; leaves CX = 0
    0xEA, 0x1E, 0x06, 0x00, 0x00,         // 19  jmp 0000:061Eh      ; on at 1Eh in the copy
    0xBE, 0xBE, 0x07,                     // 1E  mov si, 07BEh       ; first entry of the copy
    0xB1, 0x04,                           // 21  mov cl, 4
    0x80, 0x3C, 0x80,                     // 23  next: cmp byte [si], 80h
    0x74, 0x07,                           // 26  je found (2Fh)
    0x83, 0xC6, 0x10,                     // 28  add si, 16
    0xE2, 0xF6,                           // 2B  loop next (23h)
    0xEB, 0xFE,                           // 2D  stop: jmp stop
    0x8B, 0x14,                           // 2F  found: mov dx, [si]
    0x33, 0xC0,                           // 31  xor ax, ax          ; reset disk DL
    0xCD, 0x13,                           // 33  int 13h
    0x8B, 0x4C, 0x02,                     // 35  mov cx, [si+2]
    0x8B, 0xDC,                           // 38  mov bx, sp          ; ES:BX = 0000:7C00
    0xB8, 0x01, 0x02,                     // 3A  mov ax, 0201h       ; read one sector
    0xCD, 0x13,                           // 3D  int 13h
    0x72, 0xEC,                           // 3F  jc stop (2Dh)
    0x81, 0x3E, 0xFE, 0x7D, 0x55, 0xAA,   // 41  cmp word [7DFEh], 0AA55h
    0x75, 0xE4,                           // 47  jne stop (2Dh)
    0xEA, 0x00, 0x7C, 0x00, 0x00,         // 49  jmp 0000:7C00h
    'M',  'B',  'P',                      // 4E  text, never run
};
