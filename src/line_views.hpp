// The views of lines() and fields(), daybook.hpp's lines and fields one at
// a time, with the refusals of a temporary std::string for them and for
// their lists, cut_lines() and split(). Their contracts are daybook.hpp's,
// which includes this header at its end, after the declarations that this
// header takes as given: a file includes daybook.hpp, never this header
// alone. Tests: tests/line_views_test.cpp.
#pragma once

#include <bit>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "refusals.hpp"
#include "scan.hpp"
#include "text_view.hpp"

namespace daybook {

// Refused: the lines of a temporary std::string (see temporary_string).
template <internal::temporary_string Text>
std::vector<std::string_view> cut_lines(Text&&) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "cut_lines() of");
}

// Refused: the fields of a temporary std::string.
template <internal::temporary_string Text>
std::vector<std::string_view> split(Text&&, std::string_view) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "split() of");
}

namespace internal {

// Returns a bit for each of the 64 bytes at `at` that equals `byte`, bit i
// for byte i, or for as many as there are before `end`, at least one.
std::uint64_t byte_bits(const char* at, const char* end, char byte);

// Returns the ends of the fields of the text from `at` to `end` (which
// may be `at`) at the one-byte separator `byte`, within the 64 bytes at
// `at`: the bits of byte_bits, and the bit of the text's end when it lies
// within them (bit 0 when `at` is the end), as though a separator stood
// there, so that the last field is found as every other one is.
std::uint64_t field_end_bits(const char* at, const char* end, char byte);

// Returns field_end_bits(at, end, byte): in line for 16 to 32 bytes, such
// as most lines, from two vectors of 16 that may overlap, whose common
// bytes give the same bits twice; out of line for the rest.
[[gnu::always_inline]] inline std::uint64_t field_end_bits_in_line(
    const char* at, const char* end, char byte) {
  assert(end >= at);
  const auto size = static_cast<std::size_t>(end - at);
  if (size - 16 > 16) return field_end_bits(at, end, byte);
  return scan::sixteen_byte_mask(at, byte) |
         scan::sixteen_byte_mask(end - 16, byte) << (size - 16) |
         std::uint64_t{1} << size;
}

}  // namespace internal

// An iterator over lines(contents). All of it is in line, and its state is
// a few words that it hands to no function out of line, so that a day's
// loop keeps them in registers: they went through memory for every line
// while a step was a call that took the iterator's address, or while they
// stood beside the padded block of scan::line_walk, which the loop has no
// use for.
class line_iterator : public internal::piece_iterator<line_iterator> {
 public:
  line_iterator() = default;
  explicit line_iterator(std::string_view contents)
      : end_(contents.data() + contents.size()),
        line_start_(contents.data()),
        block_(contents.data()),
        stage_(contents.empty() || contents.back() == '\n'
                   ? stage::lines_then_empty_line
                   : stage::lines) {
    // Contents of fewer than 64 bytes are one block of their own.
    if (!contents.empty() && contents.size() < 64)
      line_feeds_ = internal::byte_bits(block_, end_, '\n');
    else if (!contents.empty())
      line_feeds_ = scan::byte_mask(block_, '\n');
    ++*this;
  }

  std::string_view operator*() const { return line_; }
  const std::string_view* operator->() const { return &line_; }
  // A step is a line up to a line feed already found, for most lines; else
  // the line feeds of the next 64 bytes; after the last line feed, the
  // line after it, if not empty; then the empty line that cut_lines keeps
  // after a final line feed and in empty contents; then the end.
  [[gnu::always_inline]] line_iterator& operator++() {
    if (stage_ <= stage::lines_then_empty_line &&
        (line_feeds_ != 0 || find_line_feeds())) [[likely]] {
      const char* const line_feed =
          block_ + static_cast<unsigned>(std::countr_zero(line_feeds_));
      line_feeds_ &= line_feeds_ - 1;
      line_ = scan::line_before(line_start_, line_feed);
      line_start_ = line_feed + 1;
    } else if (stage_ <= stage::lines_then_empty_line && line_start_ != end_) {
      line_ = scan::line_before(line_start_, end_);
      line_start_ = end_;
    } else if (stage_ == stage::lines_then_empty_line) {
      line_ = scan::line_before(end_, end_);  // empty, at the end
      stage_ = stage::final_empty_line;
    } else {
      line_ = {};
      stage_ = stage::done;
    }
    return *this;
  }
  using piece_iterator::operator++;
  friend bool operator==(const line_iterator& a, const line_iterator& b) {
    return a.stage_ == b.stage_ &&
           (a.stage_ == stage::done || a.line_.data() == b.line_.data());
  }

 private:
  // The line feeds of the 64 bytes after the block, or of the last 64
  // bytes of the contents when fewer are left, less those of the bytes
  // looked at already: every load then stays within the contents, whose
  // end is the end of the last block. Returns false when no line feed is
  // left.
  [[gnu::always_inline]] bool find_line_feeds() {
    while (line_feeds_ == 0) {
      if (end_ - block_ <= 64) return false;
      const auto left = static_cast<std::size_t>(end_ - block_ - 64);
      if (left >= 64) {
        block_ += 64;
        line_feeds_ = scan::byte_mask(block_, '\n');
      } else {
        block_ = end_ - 64;
        line_feeds_ = scan::byte_mask(block_, '\n') >> (64 - left)
                                                           << (64 - left);
      }
    }
    return true;
  }

  // lines: the walk goes on; lines_then_empty_line: so does it, and the
  // empty line after a final line feed (or of empty contents) follows it.
  enum class stage { lines, lines_then_empty_line, final_empty_line, done };
  const char* end_ = nullptr;         // of the contents
  const char* line_start_ = nullptr;  // of the next line, or the end
  const char* block_ = nullptr;       // the 64 bytes the bits are of
  std::uint64_t line_feeds_ = 0;      // of the bytes at `block_`, not taken
  std::string_view line_;
  stage stage_ = stage::done;
};

// The lines of `contents`, by cut_lines' rules.
class line_range : public internal::text_range<line_iterator> {
 public:
  using text_range::text_range;
};

inline line_range lines(std::string_view contents) {
  return line_range(contents);
}
// Refused: the lines of a temporary std::string.
template <internal::temporary_string Text>
line_range lines(Text&&) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "lines() of");
}

// An iterator over fields(text, separator).
class field_iterator : public internal::piece_iterator<field_iterator> {
 public:
  field_iterator() = default;
  field_iterator(std::string_view text, std::string_view separator)
      : end_(text.data() + text.size()),
        block_(text.data()),
        separator_(separator),
        stage_(stage::more) {
    if (separator_.size() == 1) {
      field_ends_ =
          internal::field_end_bits_in_line(block_, end_, separator_[0]);
      take_field_from(text.data());
    } else {
      cut_at(text.data());
    }
  }

  std::string_view operator*() const { return field_; }
  const std::string_view* operator->() const { return &field_; }
  // In line, as a loop over fields takes a step for each one. An end bit
  // not yet taken means that the field ends at a separator, and that one
  // more field follows: every field at a one-byte separator, the last one
  // of a line included, is found in those few instructions, unless a line
  // is longer than 64 bytes.
  [[gnu::always_inline]] field_iterator& operator++() {
    if (field_ends_ != 0) [[likely]]
      take_field_from(field_.data() + field_.size() + 1);
    else
      step();
    return *this;
  }
  using piece_iterator::operator++;
  friend bool operator==(const field_iterator& a, const field_iterator& b) {
    return a.stage_ == b.stage_ &&
           (a.stage_ == stage::done || a.field_.data() == b.field_.data());
  }

 private:
  // For a one-byte separator: the field from `start` up to the next end
  // bit, which this or a later stretch of 64 bytes has.
  [[gnu::always_inline]] void take_field_from(const char* start) {
    while (field_ends_ == 0) {
      block_ += 64;
      field_ends_ = internal::field_end_bits(block_, end_, separator_[0]);
    }
    const char* const at =
        block_ + static_cast<unsigned>(std::countr_zero(field_ends_));
    field_ends_ &= field_ends_ - 1;
    field_ = {start, static_cast<std::size_t>(at - start)};
  }
  // Every other step: for a one-byte separator, past the last field, or
  // from a separator at the end of 64 bytes into the next; for any other
  // separator, the field to the next one or to the end.
  [[gnu::always_inline]] void step() {
    if (separator_.size() == 1) {
      if (end_ - block_ < 64) {
        finish();
      } else {
        take_field_from(field_.data() + field_.size() + 1);
      }
    } else if (stage_ == stage::last) {
      finish();
    } else {
      cut_at(field_.data() + field_.size() + separator_.size());
    }
  }
  void finish() {
    stage_ = stage::done;
    field_ = {};
  }
  // For any separator but one of one byte: the field from `start` to the
  // next separator, or to the end, found by std::string_view::find.
  void cut_at(const char* start) {
    const std::string_view rest(start, static_cast<std::size_t>(end_ - start));
    const std::size_t at =
        separator_.empty() ? std::string_view::npos : rest.find(separator_);
    field_ = rest.substr(0, at);
    stage_ = at == std::string_view::npos ? stage::last : stage::more;
  }

  // more: a field is taken and more may follow; last: the field taken is
  // the last one (for a separator of other than one byte); done: past it.
  enum class stage : unsigned char { more, last, done };

  const char* end_ = nullptr;
  // For a one-byte separator: the 64 bytes at `block_` (or as many as are
  // left), and the bits of the ends of their fields not taken yet
  // (field_end_bits). A short line's fields are then all found at once,
  // taken one by one: where a field ends waits neither for the search of
  // the field before it nor for a branch on its length. A byte at a time,
  // the loop's end was mispredicted at nearly every field, and a call of
  // memchr for each took longer than the bytes it skipped.
  const char* block_ = nullptr;
  std::uint64_t field_ends_ = 0;
  std::string_view separator_;
  std::string_view field_;
  stage stage_ = stage::done;
};

// The fields of `text` at `separator`, by split's rules.
class field_range : public std::ranges::view_base {
 public:
  field_range() = default;
  field_range(std::string_view text, std::string_view separator)
      : text_(text), separator_(separator) {}
  field_iterator begin() const { return {text_, separator_}; }
  static field_iterator end() { return {}; }

 private:
  std::string_view text_;
  std::string_view separator_;
};

inline field_range fields(std::string_view text, std::string_view separator) {
  return {text, separator};
}
namespace internal {

// The arguments of fields() of or at a temporary std::string: the view
// keeps both.
template <typename Text, typename Separator>
concept fields_of_a_temporary = std::convertible_to<Text, std::string_view> &&
    std::convertible_to<Separator, std::string_view> &&
    (temporary_string<Text> || temporary_string<Separator>);

}  // namespace internal

// Refused: the fields of a temporary std::string, or at one.
template <typename Text, typename Separator>
requires internal::fields_of_a_temporary<Text, Separator> field_range
fields(Text&&, Separator&&) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "fields() of or at");
}

}  // namespace daybook

// The iterators point into the text, not into the view, so they stay good
// when a view made in a call is gone.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::line_range> =
    true;
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::field_range> =
    true;
