/*
 * Hands the command line to korvi::Main and returns its exit code.
 */
#include "shell/Main.h"

int main(int argc, char* argv[])
{
    return korvi::Main(argc, argv);
}
