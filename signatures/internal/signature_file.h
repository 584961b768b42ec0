// State of the signature file's loader and of the disinfection strings it
// adds, set back by ResetSignatureState.
#pragma once

// The external entries of the disinfection-string table emptied.
void ResetDisinfectionStrings();
// The loader's added records, patterns and names released, its counts 0.
void ResetExternalSignatures();
