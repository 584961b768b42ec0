// Entry point of the Linux program: installs the host machine from the host
// options, then runs the program on the remaining arguments.
#include "driver/driver.h"
#include "platform/host/host_backend.h"

int main(int argc, char** argv)
{
    return HostMain(argc, argv, RunProgram);
}
