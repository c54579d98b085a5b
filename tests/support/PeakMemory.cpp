// peak_memory OUTFILE PROGRAM [ARG]...: runs PROGRAM and writes its peak resident memory in
// KiB to OUTFILE, passing its exit status (or the signal that ended it) on.
//
// Why a program of its own: Linux starts a process's ru_maxrss at the resident size of the
// memory it replaced at exec, which for a child spawned by a test or benchmark is that whole
// process's. Started from this small program instead, the child's figure starts at this
// program's few hundred KiB, below anything the child itself needs, and so is the child's own.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: peak_memory OUTFILE PROGRAM [ARG]...\n", stderr);
        return 125;
    }
    const pid_t pid = fork();
    if (pid < 0) return 126;
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) return 126;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr || std::fprintf(out, "%ld\n", usage.ru_maxrss) < 0 ||
        std::fclose(out) != 0) {
        return 126;
    }
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    return WEXITSTATUS(status);
}
