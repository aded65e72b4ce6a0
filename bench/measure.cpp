// Times whole processes: daybook on one input file against `cat FILE` in the
// same run, both pinned to one core, and prints one row of the table.
//
//   measure RUNS DAYBOOK WORKDIR DAY FILE LABEL
//
// WORKDIR must hold input/NN for DAY. Times are medians of RUNS runs after
// one warm-up run; peak memory is the largest resident size of any run.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct sample {
  double seconds;
  long peak_kib;
};

int one_cpu() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) return cpu;
  return 0;
}

double now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) +
         static_cast<double>(time.tv_nsec) * 1e-9;
}

// Runs argv in dir with `input` on standard input and output discarded.
sample run(const std::vector<std::string>& argv, const std::string& dir,
           const std::string& input) {
  int ends[2];
  if (pipe(ends) != 0) std::exit(1);
  if (write(ends[1], input.data(), input.size()) < 0) std::exit(1);
  close(ends[1]);
  const double start = now();
  const pid_t child = fork();
  if (child == 0) {
    cpu_set_t cpu;
    CPU_ZERO(&cpu);
    CPU_SET(one_cpu(), &cpu);
    sched_setaffinity(0, sizeof cpu, &cpu);
    const int null = open("/dev/null", O_WRONLY);
    if (chdir(dir.c_str()) != 0 || dup2(ends[0], 0) < 0 || dup2(null, 1) < 0)
      _exit(126);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv)
      args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(ends[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds = now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    (void)std::fprintf(stderr, "measure: %s failed\n", argv[0].c_str());
    std::exit(1);
  }
  return {seconds, usage.ru_maxrss};
}

sample median(const std::vector<std::string>& argv, const std::string& dir,
              const std::string& input, long runs) {
  run(argv, dir, input);  // warm-up: the file is in the page cache afterwards
  std::vector<double> times;
  long peak = 0;
  for (long i = 0; i < runs; ++i) {
    const sample one = run(argv, dir, input);
    times.push_back(one.seconds);
    peak = std::max(peak, one.peak_kib);
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], peak};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    (void)std::fprintf(stderr,
                       "usage: measure RUNS DAYBOOK WORKDIR DAY FILE LABEL\n");
    return 2;
  }
  const long runs = std::max(1L, std::strtol(argv[1], nullptr, 10));
  const std::string file = argv[5];
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) {
    std::perror(file.c_str());
    return 1;
  }
  const double megabytes = static_cast<double>(info.st_size) / 1e6;
  const sample daybook =
      median({argv[2]}, argv[3], std::string(argv[4]) + "\n", runs);
  const sample cat = median({"cat", file}, argv[3], "", runs);
  std::printf("%-22s %9.1f %10.1f %9.1f %9.0f %9.1f %7.1f %8.2f\n", argv[6],
              megabytes, daybook.seconds * 1e3,
              static_cast<double>(daybook.peak_kib) / 1024,
              megabytes / daybook.seconds, cat.seconds * 1e3,
              daybook.seconds / cat.seconds,
              static_cast<double>(daybook.peak_kib) * 1024 /
                  static_cast<double>(info.st_size));
  return 0;
}
