// The file pieces of the fast reading, and its one list of fields.
#include "fast_reading.hpp"

#include <cerrno>
#include <cstring>

namespace daybook {

file_pieces::file_pieces(const std::string& path, std::size_t piece_bytes)
    : path_(path),
      input_(path_),
      buffer_(memory::allocate_block<char>(piece_bytes + 2 * piece_padding)),
      piece_bytes_(piece_bytes),
      failed_(!input_.is_open()) {
  assert(piece_bytes > 0);
  if (input_.is_open()) size_at_open_ = input_.regular_size();
}

file_pieces::file_pieces(std::string_view text, std::size_t piece_bytes)
    : text_(text),
      buffer_(memory::allocate_block<char>(piece_bytes + 2 * piece_padding)),
      piece_bytes_(piece_bytes),
      size_at_open_(text.size()) {
  assert(piece_bytes > 0);
}

// The bytes still to read, by the file's size when it was opened.
std::uint64_t file_pieces::bytes_to_read() const {
  const std::uint64_t read_so_far = piece_offset_ + filled_;
  return size_at_open_ > read_so_far ? size_at_open_ - read_so_far : 0;
}

std::uint64_t file_pieces::bytes_after_piece() const {
  return bytes_to_read() + (filled_ - piece_end_);
}

// A line longer than the buffer: room for the rest of the file by its size,
// and at least twice the room, so that it costs one copy, not one a doubling.
void file_pieces::grow_for_a_long_line() {
  const std::size_t capacity = std::max<std::size_t>(
      capacity_ * 2, filled_ + static_cast<std::size_t>(bytes_to_read()) + 1);
  memory::grow_block(buffer_, piece_padding + filled_,
                     piece_padding + capacity + piece_padding);
  capacity_ = capacity;
}

// Reads into the buffer after what it holds, from the file or the text, up
// to a piece's bytes held, and, for a longer line, a piece's bytes at a
// time. Returns the byte count, 0 at the end, or -1 with errno set.
std::ptrdiff_t file_pieces::read_more() {
  assert(filled_ < capacity_);
  char* const into = buffer_.get() + piece_padding + filled_;
  const std::size_t wanted =
      filled_ < piece_bytes_ ? piece_bytes_ - filled_ : piece_bytes_;
  const std::size_t room = std::min(capacity_ - filled_, wanted);
  if (input_.is_open()) return input_.read_some(into, room);
  const std::size_t bytes = std::min(room, text_.size());
  std::memcpy(into, text_.data(), bytes);
  text_.remove_prefix(bytes);
  return static_cast<std::ptrdiff_t>(bytes);
}

// Where the next piece ends among the bytes held: after the last line feed
// of the first piece_bytes_, else after the first one past them, else after
// the last byte once the file is closed, else 0. The first `searched` bytes
// hold no line feed; it grows as far as the bytes looked at, so that a long
// line in many reads is looked at once.
std::size_t file_pieces::end_of_piece(std::size_t& searched) const {
  const char* const held = buffer_.get() + piece_padding;
  const std::size_t first = std::min(filled_, piece_bytes_);
  if (searched < first) {  // memrchr: rfind looks at a byte at a time
    if (const void* const last = ::memrchr(held, '\n', first))
      return static_cast<std::size_t>(static_cast<const char*>(last) - held) +
             1;
    searched = first;
  }
  if (const void* const next =
          std::memchr(held + searched, '\n', filled_ - searched))
    return static_cast<std::size_t>(static_cast<const char*>(next) - held) + 1;
  searched = filled_;
  return closed() ? filled_ : 0;
}

bool next_piece(file_pieces& file, scan::padded_view& piece) {
  if (file.failed_) return false;
  // The bytes after the last piece, a line begun, move to the front.
  char* buffer = file.buffer_.get() + piece_padding;
  std::memmove(buffer, buffer + file.piece_end_,
               file.filled_ - file.piece_end_);
  file.filled_ -= file.piece_end_;
  file.piece_offset_ += file.piece_end_;
  file.piece_end_ = 0;
  // Zeros before the bytes and after those read, as far as a reader loads.
  std::memset(buffer - piece_padding, 0, piece_padding);
  std::memset(buffer + file.filled_, 0, piece_padding);
  std::size_t searched = 0;
  for (;;) {
    // A piece is cut once a piece's bytes are held, or the last ones.
    if (file.filled_ >= file.piece_bytes_ || file.closed()) {
      if (const std::size_t end = file.end_of_piece(searched); end != 0) {
        file.piece_end_ = end;
        piece = {{buffer, end}, piece_padding};
        return true;
      }
      if (file.closed()) return false;  // no bytes held
    }
    if (file.filled_ == file.capacity_) {
      file.grow_for_a_long_line();
      buffer = file.buffer_.get() + piece_padding;
    }
    const std::ptrdiff_t got = file.read_more();
    if (got < 0) {
      internal::report_load_failure(file.path_, errno);
      file.failed_ = true;
      file.input_.close();
      return false;
    }
    if (got == 0) file.input_.close();
    file.filled_ += static_cast<std::size_t>(got);
    std::memset(buffer + file.filled_, 0, piece_padding);
  }
}

void split_into(std::string_view text, std::string_view separator,
                std::vector<std::string_view>& list) {
  list.clear();
  for (const std::string_view field : fields(text, separator))
    list.push_back(field);
}

}  // namespace daybook
