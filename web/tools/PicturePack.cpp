#include "web/tools/PicturePack.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

namespace picturepack {

namespace {

constexpr int BlockSide = 8;
// A coded error z (see ZigZag) is below 2^Exponents: a chroma difference's
// error reaches 2 * 510.
constexpr int Exponents = 10;

// ------------------------------------------------------------ the coder

// The probability that the next bit is 1, in 1/65536, adapting to the bits
// seen: quickly at first, then ever more slowly down to a floor.
struct Probability {
  uint16_t p = 32768;
  uint8_t seen = 0;
};

constexpr int AdaptationLimit = 60;

struct Rates {
  std::array<int32_t, AdaptationLimit + 1> step{};
  constexpr Rates() {
    for (int n = 0; n <= AdaptationLimit; ++n) step[n] = static_cast<int32_t>(131072 / (2 * n + 3));
  }
};
constexpr Rates AdaptationRates;

void Update(Probability& probability, int bit) {
  const int32_t target = bit != 0 ? 65535 : 0;
  const int32_t p = probability.p;
  probability.p = static_cast<uint16_t>(p + (((target - p) * AdaptationRates.step[probability.seen]) >> 16));
  if (probability.seen < AdaptationLimit) ++probability.seen;
}

// Where [low, high] splits for a bit of probability p: the 1s get the lower part.
uint32_t Split(uint32_t low, uint32_t high, const Probability& probability) {
  const uint32_t p = std::clamp<uint32_t>(probability.p, 32, 65535 - 32);
  return low + static_cast<uint32_t>((static_cast<uint64_t>(high - low) * p) >> 16);
}

// A binary arithmetic coder over 32-bit bounds that leaves a byte once the
// bounds agree on it (so no carry ever reaches written bytes).
class Encoder {
 public:
  int Code(Probability& probability, int bit) {
    const uint32_t middle = Split(low_, high_, probability);
    if (bit != 0) {
      high_ = middle;
    } else {
      low_ = middle + 1;
    }
    Update(probability, bit);
    while (((low_ ^ high_) & 0xff000000u) == 0) {
      out_.push_back(static_cast<uint8_t>(high_ >> 24));
      low_ <<= 8;
      high_ = (high_ << 8) | 255;
    }
    return bit;
  }

  std::vector<uint8_t> Finish() {
    for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<uint8_t>(low_ >> shift));
    return std::move(out_);
  }

 private:
  uint32_t low_ = 0;
  uint32_t high_ = 0xffffffffu;
  std::vector<uint8_t> out_;
};

class Decoder {
 public:
  Decoder(const uint8_t* code, size_t size) : code_(code), size_(size) {
    for (int k = 0; k < 4; ++k) value_ = (value_ << 8) | Next();
  }

  // The bit argument is the encoder's; the decoder finds the bit itself.
  int Code(Probability& probability, int /*bit*/) {
    const uint32_t middle = Split(low_, high_, probability);
    const int bit = value_ <= middle ? 1 : 0;
    if (bit != 0) {
      high_ = middle;
    } else {
      low_ = middle + 1;
    }
    Update(probability, bit);
    while (((low_ ^ high_) & 0xff000000u) == 0) {
      low_ <<= 8;
      high_ = (high_ << 8) | 255;
      value_ = (value_ << 8) | Next();
    }
    return bit;
  }

 private:
  uint32_t Next() {
    // A whole code is read exactly to its end.
    if (at_ >= size_) throw PackError("picture code cut short");
    return code_[at_++];
  }

  const uint8_t* code_;
  size_t size_;
  size_t at_ = 0;
  uint32_t low_ = 0;
  uint32_t high_ = 0xffffffffu;
  uint32_t value_ = 0;
};

// ------------------------------------------------------------ the model

struct ErrorContext {
  Probability zero;
  std::array<Probability, Exponents> exponent;
  std::array<std::array<Probability, Exponents>, Exponents> mantissa;
};

// A prediction error as a count: 0, -1, 1, -2, 2... become 0, 1, 2, 3, 4...
int ZigZag(int error) { return error >= 0 ? 2 * error : -2 * error - 1; }
int FromZigZag(int z) { return (z & 1) != 0 ? -((z + 1) >> 1) : z >> 1; }

// Codes z (given to the encoder, found by the decoder): whether it is 0,
// then the place of its highest bit in unary, then the bits below it.
template <class Coder>
int CodeError(Coder& coder, ErrorContext& c, int z) {
  if (coder.Code(c.zero, z == 0 ? 1 : 0) != 0) return 0;
  const int highest = z > 0 ? std::bit_width(static_cast<unsigned>(z)) - 1 : 0;
  int e = 0;
  while (e < Exponents - 1 && coder.Code(c.exponent[e], e < highest ? 1 : 0) != 0) ++e;
  int n = 1;
  for (int j = e - 1; j >= 0; --j) n = (n << 1) | coder.Code(c.mantissa[e][j], (z >> j) & 1);
  return n;
}

// 0, 1-2, 3-4, 5-8, ... 65-128, above 128: 0..8.
int Bucket(int v) {
  if (v <= 0) return 0;
  return std::clamp(static_cast<int>(std::bit_width(static_cast<unsigned>(v - 1))), 1, 8);
}

constexpr int Buckets = 9;
constexpr int Extras = 4;  // how large the other planes' errors were at this pixel
constexpr int ContextsPerPlane = Buckets * Buckets * Extras;

int Median(int a, int b, int c) {
  if (c >= std::max(a, b)) return std::min(a, b);
  if (c <= std::min(a, b)) return std::max(a, b);
  return a + b - c;
}

// Green, red minus green, blue minus green of a pixel (blue, green, red bytes).
std::array<int, 3> Planes(const uint8_t* p) { return {p[1], p[2] - p[1], p[0] - p[1]}; }

// A block of a picture: its corner and size (8 x 8 but at the right and
// bottom edges).
struct Block {
  int x0, y0, w, h;
};

Block BlockAt(const g2d::Surface& s, int bx, int by) {
  const int x0 = bx * BlockSide, y0 = by * BlockSide;
  return {x0, y0, std::min(BlockSide, s.Width() - x0), std::min(BlockSide, s.Height() - y0)};
}

bool SameBlock(const g2d::Surface& a, const Block& at, const g2d::Surface& b, const Block& from) {
  for (int y = 0; y < at.h; ++y)
    if (std::memcmp(a.Row(at.y0 + y) + 3 * at.x0, b.Row(from.y0 + y) + 3 * from.x0, 3 * static_cast<size_t>(at.w)) != 0)
      return false;
  return true;
}

uint64_t BlockHash(const g2d::Surface& s, const Block& b) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (int y = 0; y < b.h; ++y) {
    const uint8_t* p = s.Row(b.y0 + y) + 3 * b.x0;
    for (int i = 0; i < 3 * b.w; ++i) hash = (hash ^ p[i]) * 0x100000001b3u;
  }
  return hash;
}

// Bits of a number below 2^bits, highest first, each bit by its place.
template <class Coder>
int CodeNumber(Coder& coder, std::array<Probability, 32>& places, int bits, int n) {
  int value = 0;
  for (int j = bits - 1; j >= 0; --j) value = (value << 1) | coder.Code(places[j], (n >> j) & 1);
  return value;
}

// Where a copied block comes from: a block of the reference picture
// (sources 0 .. blocks-1) or an earlier block of this one (blocks ..).
struct CopyModel {
  std::array<Probability, 4> copied{};  // by the left and upper blocks' choice
  Probability samePlace;                // the reference's block at this place
  Probability sameShift;                // as far away as the last copy
  Probability fromReference;
  std::array<Probability, 32> referenceIndex{}, earlierIndex{};
};

int BitsFor(int count) { return count <= 1 ? 0 : std::bit_width(static_cast<unsigned>(count - 1)); }

// The whole walk over a picture, block by block and in each block row by
// row, shared by the encoder (picture holds the pixels) and the decoder
// (picture is filled as the walk goes).  A block is either copied whole
// from an equal block seen before or coded pixel by pixel.
template <class Coder>
void CodePicture(Coder& coder, g2d::Surface& picture, const g2d::Surface* reference, bool encoding) {
  const int w = picture.Width(), h = picture.Height();
  const size_t area = static_cast<size_t>(w) * h;
  std::array<std::vector<int16_t>, 3> values;
  std::array<std::vector<uint16_t>, 3> errors;
  for (int k = 0; k < 3; ++k) {
    values[k].assign(area, 0);
    errors[k].assign(area, 0);
  }
  auto contexts = std::make_unique<std::array<ErrorContext, 3 * ContextsPerPlane>>();
  CopyModel copy;
  const int across = (w + BlockSide - 1) / BlockSide, down = (h + BlockSide - 1) / BlockSide;
  const int blocks = across * down;
  std::vector<uint8_t> copied(static_cast<size_t>(blocks), 0);
  int lastShift = 0;  // source minus block, of the last copy

  // The encoder's index of whole blocks by their content: source numbers.
  std::unordered_map<uint64_t, std::vector<int>> seen;
  const auto source = [&](int s) -> std::pair<const g2d::Surface*, Block> {
    const g2d::Surface* from = s < blocks ? reference : &picture;
    const int n = s < blocks ? s : s - blocks;
    return {from, BlockAt(*from, n % across, n / across)};
  };
  if (encoding && reference != nullptr) {
    for (int s = 0; s < blocks; ++s) {
      const Block b = BlockAt(*reference, s % across, s / across);
      if (b.w == BlockSide && b.h == BlockSide) seen[BlockHash(*reference, b)].push_back(s);
    }
  }

  for (int index = 0; index < blocks; ++index) {
    const int bx = index % across, by = index / across;
    const Block block = BlockAt(picture, bx, by);
    const bool whole = block.w == BlockSide && block.h == BlockSide;
    const int self = blocks + index;
    // The encoder's choice: the reference's block here, the last shift, any equal block.
    int chosen = -1;
    if (encoding) {
      if (reference != nullptr && SameBlock(picture, block, *reference, block)) {
        chosen = index;
      } else if (whole) {
        const int shifted = self + lastShift;
        if (lastShift != 0 && shifted >= 0 && shifted < self) {
          const auto [from, b] = source(shifted);
          if (from != nullptr && b.w == BlockSide && b.h == BlockSide && SameBlock(picture, block, *from, b))
            chosen = shifted;
        }
        if (chosen < 0) {
          const auto found = seen.find(BlockHash(picture, block));
          if (found != seen.end()) {
            for (const int s : found->second) {
              const auto [from, b] = source(s);
              if (SameBlock(picture, block, *from, b)) {
                chosen = s;
                break;
              }
            }
          }
        }
      }
    }
    const int around = (bx > 0 ? copied[index - 1] : 0) * 2 + (by > 0 ? copied[index - across] : 0);
    int from = -1;
    if (coder.Code(copy.copied[around], chosen >= 0 ? 1 : 0) != 0) {
      if (reference != nullptr && coder.Code(copy.samePlace, chosen == index ? 1 : 0) != 0) {
        from = index;
      } else if (coder.Code(copy.sameShift, chosen >= 0 && lastShift != 0 && chosen == self + lastShift ? 1 : 0) != 0) {
        from = self + lastShift;
      } else if (reference != nullptr && coder.Code(copy.fromReference, chosen >= 0 && chosen < blocks ? 1 : 0) != 0) {
        from = CodeNumber(coder, copy.referenceIndex, BitsFor(blocks), chosen);
      } else {
        from = blocks + CodeNumber(coder, copy.earlierIndex, BitsFor(index), chosen - blocks);
      }
      // A decoder checks what it was told: an earlier block of the same size.
      if (from < 0 || from >= self || (from < blocks && reference == nullptr)) throw PackError("picture code damaged");
      const auto [surface, b] = source(from);
      if (b.w != block.w || b.h != block.h) throw PackError("picture code damaged");
      if (from != index) lastShift = from - self;
      copied[index] = 1;
      for (int y = 0; y < block.h; ++y) {
        uint8_t* row = picture.Row(block.y0 + y) + 3 * block.x0;
        if (!encoding) std::memmove(row, surface->Row(b.y0 + y) + 3 * b.x0, 3 * static_cast<size_t>(block.w));
        for (int x = 0; x < block.w; ++x) {
          const std::array<int, 3> v = Planes(row + 3 * x);
          const size_t i = static_cast<size_t>(block.y0 + y) * w + block.x0 + x;
          for (int k = 0; k < 3; ++k) values[k][i] = static_cast<int16_t>(v[k]);
        }
      }
    } else {
      for (int y = block.y0; y < block.y0 + block.h; ++y) {
        uint8_t* row = picture.Row(y);
        for (int x = block.x0; x < block.x0 + block.w; ++x) {
          const size_t i = static_cast<size_t>(y) * w + x;
          uint8_t* p = row + 3 * x;
          const std::array<int, 3> actual = encoding ? Planes(p) : std::array<int, 3>{};
          std::array<int, 3> decoded{};
          // The upper right neighbour is known above the block and within it.
          const bool upperRight = y > 0 && x + 1 < w && (y == block.y0 || x + 1 < block.x0 + block.w);
          int earlier = 0;  // the errors of this pixel's planes coded so far
          for (int k = 0; k < 3; ++k) {
            const std::vector<int16_t>& v = values[k];
            const std::vector<uint16_t>& e = errors[k];
            int a, b, c, d, ea = 0, eb = 0, ec = 0, ed = 0;
            if (y == 0) {
              a = x > 0 ? v[i - 1] : 0;
              b = c = d = a;
              ea = x > 0 ? e[i - 1] : 0;
            } else {
              const size_t up = i - w;
              b = v[up];
              a = x > 0 ? v[i - 1] : b;
              c = x > 0 ? v[up - 1] : b;
              d = upperRight ? v[up + 1] : b;
              eb = e[up];
              ea = x > 0 ? e[i - 1] : 0;
              ec = x > 0 ? e[up - 1] : 0;
              ed = upperRight ? e[up + 1] : 0;
            }
            const int prediction = Median(a, b, c);
            const int gradient = Bucket(std::abs(a - c) + std::abs(b - c) + std::abs(d - b));
            const int nearby = Bucket(ea + eb + ((ec + ed) >> 1));
            const int extra = k == 0 ? 0 : std::min(Extras - 1, Bucket(earlier));
            ErrorContext& context = (*contexts)[(k * Buckets + gradient) * Buckets * Extras + nearby * Extras + extra];
            const int z = CodeError(coder, context, encoding ? ZigZag(actual[k] - prediction) : 0);
            const int value = prediction + FromZigZag(z);
            values[k][i] = static_cast<int16_t>(value);
            errors[k][i] = static_cast<uint16_t>(z);
            decoded[k] = value;
            earlier += z;
          }
          if (!encoding) {
            const int green = decoded[0], red = decoded[1] + green, blue = decoded[2] + green;
            if (green < 0 || green > 255 || red < 0 || red > 255 || blue < 0 || blue > 255)
              throw PackError("picture code damaged");
            p[0] = static_cast<uint8_t>(blue);
            p[1] = static_cast<uint8_t>(green);
            p[2] = static_cast<uint8_t>(red);
          }
        }
      }
    }
    if (encoding && whole) seen[BlockHash(picture, block)].push_back(self);
  }
}

// ------------------------------------------------------------ the pack

void PutInt(std::vector<uint8_t>& out, int64_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

class PackReader {
 public:
  PackReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  const uint8_t* Take(size_t n) {
    if (n > size_ - at_) throw PackError("picture pack cut short");
    const uint8_t* p = data_ + at_;
    at_ += n;
    return p;
  }
  int32_t Int() {
    const uint8_t* p = Take(4);
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
  }
  size_t Size() {
    const int32_t n = Int();
    if (n < 0) throw PackError("picture pack damaged");
    return static_cast<size_t>(n);
  }
  [[nodiscard]] bool AtEnd() const { return at_ == size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

constexpr char Magic[4] = {'P', 'P', 'K', '1'};

}  // namespace

std::vector<uint8_t> EncodePicture(const g2d::Surface& picture, const g2d::Surface* reference) {
  if (reference != nullptr && (reference->Width() != picture.Width() || reference->Height() != picture.Height()))
    reference = nullptr;
  Encoder encoder;
  g2d::Surface copy = picture;  // the walk reads it only
  CodePicture(encoder, copy, reference, true);
  return encoder.Finish();
}

g2d::Surface DecodePicture(const uint8_t* code, size_t size, int width, int height, const g2d::Surface* reference) {
  if (width <= 0 || height <= 0) throw PackError("picture size damaged");
  if (reference != nullptr && (reference->Width() != width || reference->Height() != height))
    throw PackError("reference picture of another size");
  g2d::Surface picture(width, height);
  Decoder decoder(code, size);
  CodePicture(decoder, picture, reference, false);
  return picture;
}

std::vector<uint8_t> WritePack(const std::vector<PackedPicture>& pictures) {
  std::vector<uint8_t> out(Magic, Magic + 4);
  PutInt(out, static_cast<int64_t>(pictures.size()));
  for (const PackedPicture& p : pictures) {
    PutInt(out, static_cast<int64_t>(p.name.size()));
    out.insert(out.end(), p.name.begin(), p.name.end());
    PutInt(out, p.width);
    PutInt(out, p.height);
    PutInt(out, p.reference);
    PutInt(out, static_cast<int64_t>(p.code.size()));
    out.insert(out.end(), p.code.begin(), p.code.end());
  }
  return out;
}

std::vector<PackedPicture> ReadPack(const uint8_t* data, size_t size) {
  PackReader reader(data, size);
  if (std::memcmp(reader.Take(4), Magic, 4) != 0) throw PackError("not a picture pack");
  const size_t count = reader.Size();
  std::vector<PackedPicture> pictures;
  for (size_t k = 0; k < count; ++k) {
    PackedPicture p;
    const size_t length = reader.Size();
    const uint8_t* name = reader.Take(length);
    p.name.assign(name, name + length);
    p.width = reader.Int();
    p.height = reader.Int();
    p.reference = reader.Int();
    if (p.width <= 0 || p.height <= 0 || p.reference < -1 || p.reference >= static_cast<int>(k))
      throw PackError("picture pack damaged");
    const size_t n = reader.Size();
    const uint8_t* code = reader.Take(n);
    p.code.assign(code, code + n);
    pictures.push_back(std::move(p));
  }
  if (!reader.AtEnd()) throw PackError("picture pack damaged");
  return pictures;
}

}  // namespace picturepack
