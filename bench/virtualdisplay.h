#pragma once
// Programs started by the benchmarks: an X server of their own (Xvfb -displayfd picks a free
// display) and a session bus.
#include <QtGlobal>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

inline pid_t spawn(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment,
                   const posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0)
        qFatal("cannot start %s", argv[0]);
    return pid;
}

// Starts a program and reads the line it writes to a pipe of ours (its display number, its
// address); the argument text {fd} stands for the pipe. Gives "<pid> <line>".
inline std::string lineFromChild(const std::vector<std::string>& arguments, const char* what) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        qFatal("no pipe");
    std::vector<std::string> argumentsWithPipe;
    for (std::string argument : arguments) {
        if (const std::size_t at = argument.find("{fd}"); at != std::string::npos)
            argument.replace(at, 4, std::to_string(pipeEnds[1]));
        argumentsWithPipe.push_back(argument);
    }
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    pid_t pid = spawn(argumentsWithPipe, environment);
    close(pipeEnds[1]);
    std::string line;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(pipeEnds[0]);
    if (line.empty())
        qFatal("%s gave no %s", arguments.front().c_str(), what);
    return std::to_string(pid) + " " + line;
}

// An X server of our own; its display number comes through a pipe (-displayfd).
struct VirtualDisplay {
    pid_t pid = 0;
    std::string name;

    explicit VirtualDisplay(const char* screen) {
        const std::string started = lineFromChild({"Xvfb", "-displayfd", "{fd}", "-screen", "0",
                                                   screen, "-nolisten", "tcp", "-dpi", "96"},
                                                  "display");
        pid = std::stoi(started);
        name = ":" + started.substr(started.find(' ') + 1);
    }
    ~VirtualDisplay() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// A session bus of our own, as a desktop session has one (without it, every Qt program on X11
// starts a bus of its own through dbus-launch).
struct SessionBus {
    pid_t pid = 0;
    std::string address;

    SessionBus() {
        const std::string started = lineFromChild(
            {"dbus-daemon", "--session", "--nofork", "--print-address={fd}"}, "bus address");
        pid = std::stoi(started);
        address = started.substr(started.find(' ') + 1);
    }
    ~SessionBus() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

} // namespace bench
