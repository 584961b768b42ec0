// Disk images for tests, made by the host's own tools (dosfstools, mtools):
//
//   Shell("mkfs.fat -C " + path + " 1440");
//   MtoolsCopy(path, {{"GAMES/PLAY.COM", bytes, "+h"}});
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Runs a shell command and gives its standard output and error; a status
// other than 0 fails the current test unless status is asked for.
std::string Shell(const std::string& command, int* status = nullptr);

std::vector<uint8_t> ReadWholeHostFile(const std::string& path);
void WriteWholeHostFile(const std::string& path, const std::vector<uint8_t>& bytes);

// One file for an image: its path with '/' ("GAMES/PLAY.COM", directories
// made as needed) and mattrib flags ("+h +r", or empty).
struct ImageFile {
    std::string path;
    std::vector<uint8_t> bytes;
    std::string attributes;
};
// Copies the files into the image with mcopy; target is the image path,
// with "@@OFFSET" for a partition inside it.
void MtoolsCopy(const std::string& target, const std::vector<ImageFile>& files);
