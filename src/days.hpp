// The procedures of the days, which the program's day table calls: day NN
// is dayNN(), which loads "input/NN", prints its answers and returns.
//
// A day without a solver is one line over run_placeholder, and this header
// is all that it reads: a placeholder that read the whole contract,
// daybook.hpp, took half a second to compile in each build folder, and
// every change to that header compiled all of them again. A solved day
// reads daybook.hpp, which includes this one.
#pragma once

namespace daybook {

// Loads the input of a day that has no solver yet and prints
// "Solution for Day NN is not implemented yet".
void run_placeholder(int day);

void day01();
void day02();
void day03();
void day04();
void day05();
void day06();
void day07();
void day08();
void day09();
void day10();
void day11();
void day12();
void day13();
void day14();
void day15();
void day16();
void day17();
void day18();
void day19();
void day20();
void day21();
void day22();
void day23();
void day24();
void day25();

}  // namespace daybook
