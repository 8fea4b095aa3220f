// A soundfont as the synthesiser reads it for one piece: the file as it is up to its preset
// chunk, then that chunk with only the presets of the programs the piece can choose. The
// synthesiser builds a record of every zone of every preset it loads, some ten megabytes for a
// General MIDI soundfont; the presets of the other programs are never played by the piece, so
// they are left out. A file whose preset chunk is not the last, or that reads in any way
// unexpectedly, is shown as it is.
#include "platform/soundfont_view.h"
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

bool Kept[128];
bool KeepAll = true;

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
void Put32(std::string& s, uint32_t v) {
    for (int k = 0; k < 4; k++) s.push_back(char(v >> (8 * k)));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v));
    s.push_back(char(v >> 8));
}

struct View {
    FILE* file = nullptr;
    long long size = 0;  // of the view
    long long cut = 0;   // where the file gives way to `tail`
    std::string tail;    // empty when the view is the file as it is
    long long at = 0;
};

// The preset chunk's body ("pdta" and its sub-chunks) with the presets of the kept programs
// only; empty when it is not as expected.
std::string FilterPresets(const std::string& body) {
    std::map<std::string, std::string> sub;
    static const char* const Order[] = {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"};
    for (size_t p = 4; p + 8 <= body.size();) {
        std::string id = body.substr(p, 4);
        uint32_t n = Le32(reinterpret_cast<const unsigned char*>(body.data() + p + 4));
        if (n > body.size() - p - 8 || sub.count(id)) return "";
        sub[id] = body.substr(p + 8, n);
        p += 8 + n + (n & 1);
    }
    for (const char* id : Order)
        if (!sub.count(id)) return "";
    const std::string &phdr = sub["phdr"], &pbag = sub["pbag"], &pmod = sub["pmod"], &pgen = sub["pgen"];
    if (phdr.size() % 38 || phdr.size() < 76 || pbag.size() % 4 || pbag.size() < 4 || pmod.size() % 10 ||
        pgen.size() % 4)
        return "";
    auto u = [](const std::string& s, size_t at) { return reinterpret_cast<const unsigned char*>(s.data() + at); };
    size_t presets = phdr.size() / 38 - 1, bags = pbag.size() / 4 - 1;
    std::string newPhdr, newPbag, newPgen, newPmod;
    uint16_t bagCount = 0, genCount = 0, modCount = 0;
    for (size_t k = 0; k < presets; k++) {
        uint16_t program = Le16(u(phdr, 38 * k + 20)), first = Le16(u(phdr, 38 * k + 24));
        uint16_t end = Le16(u(phdr, 38 * (k + 1) + 24));
        if (first > end || end > bags) return "";
        if (program >= 128 || !Kept[program]) continue;
        newPhdr += phdr.substr(38 * k, 24);
        Put16(newPhdr, bagCount);
        newPhdr += phdr.substr(38 * k + 26, 12);
        for (uint16_t b = first; b < end; b++) {
            uint16_t g0 = Le16(u(pbag, 4 * b)), m0 = Le16(u(pbag, 4 * b + 2));
            uint16_t g1 = Le16(u(pbag, 4 * (b + 1))), m1 = Le16(u(pbag, 4 * (b + 1) + 2));
            if (g0 > g1 || m0 > m1 || 4u * g1 > pgen.size() || 10u * m1 > pmod.size()) return "";
            Put16(newPbag, genCount);
            Put16(newPbag, modCount);
            bagCount++;
            newPgen += pgen.substr(4u * g0, 4u * (g1 - g0));
            newPmod += pmod.substr(10u * m0, 10u * (m1 - m0));
            genCount = uint16_t(genCount + (g1 - g0));
            modCount = uint16_t(modCount + (m1 - m0));
        }
    }
    newPhdr += phdr.substr(38 * presets, 24);  // the closing record
    Put16(newPhdr, bagCount);
    newPhdr += phdr.substr(38 * presets + 26, 12);
    Put16(newPbag, genCount);
    Put16(newPbag, modCount);
    newPgen += std::string(4, '\0');
    newPmod += std::string(10, '\0');
    sub["phdr"] = newPhdr;
    sub["pbag"] = newPbag;
    sub["pgen"] = newPgen;
    sub["pmod"] = newPmod;
    std::string out = "pdta";
    for (const char* id : Order) {
        out += id;
        Put32(out, uint32_t(sub[id].size()));
        out += sub[id];
        if (sub[id].size() & 1) out.push_back('\0');
    }
    return out;
}

// Finds the preset chunk; true with the view cut before it when it is the file's last chunk
// (the view is changed only then).
bool CutAtPresets(View* v, long long fileSize) {
    unsigned char head[12];
    if (std::fseek(v->file, 0, SEEK_SET) || std::fread(head, 1, 12, v->file) != 12 || std::memcmp(head, "RIFF", 4) ||
        std::memcmp(head + 8, "sfbk", 4))
        return false;
    for (long long at = 12; at + 12 <= fileSize;) {
        unsigned char chunk[12];
        if (std::fseek(v->file, long(at), SEEK_SET) || std::fread(chunk, 1, 12, v->file) != 12) return false;
        long long n = Le32(chunk + 4), next = at + 8 + n + (n & 1);
        if (next > fileSize) return false;
        if (std::memcmp(chunk, "LIST", 4) == 0 && std::memcmp(chunk + 8, "pdta", 4) == 0) {
            if (next != fileSize || n > 64 * 1024 * 1024) return false;
            std::string body(size_t(n), '\0');
            if (std::fseek(v->file, long(at + 8), SEEK_SET) ||
                std::fread(body.data(), 1, body.size(), v->file) != body.size())
                return false;
            std::string filtered = FilterPresets(body);
            if (filtered.empty()) return false;
            v->cut = at;
            v->tail = "LIST";
            Put32(v->tail, uint32_t(filtered.size()));
            v->tail += filtered;
            v->size = at + (long long)v->tail.size();
            return true;
        }
        at = next;
    }
    return false;
}

}  // namespace

void KeepSoundfontPrograms(const bool* programs) {
    KeepAll = programs == nullptr;
    for (int p = 0; p < 128; p++) Kept[p] = programs && programs[p];
}

void* OpenSoundfontView(const char* filename) {
    FILE* f = std::fopen(filename, "rb");
    if (!f) return nullptr;
    View* v = new View;
    v->file = f;
    std::fseek(f, 0, SEEK_END);
    long long fileSize = std::ftell(f);
    v->size = v->cut = fileSize;
    if (!KeepAll) CutAtPresets(v, fileSize);  // which leaves the view as it is when it fails
    std::fseek(f, 0, SEEK_SET);
    return v;
}

int ReadSoundfontView(void* buffer, long long count, void* handle) {
    View* v = static_cast<View*>(handle);
    if (count < 0 || v->at + count > v->size) return -1;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    long long at = v->at, left = count;
    if (at < v->cut) {
        long long n = left < v->cut - at ? left : v->cut - at;
        if (std::fseek(v->file, long(at), SEEK_SET) || std::fread(out, 1, size_t(n), v->file) != size_t(n)) return -1;
        // With a tail of its own, the RIFF header gives the view's length (bytes 4 … 7).
        if (!v->tail.empty())
            for (long long k = at < 4 ? 4 : at; k < at + n && k < 8; k++)
                out[k - at] = (unsigned char)(uint32_t(v->size - 8) >> (8 * (k - 4)));
        out += n;
        at += n;
        left -= n;
    }
    if (left > 0) {
        std::memcpy(out, v->tail.data() + (at - v->cut), size_t(left));
        at += left;
    }
    v->at = at;
    return 0;
}

int SeekSoundfontView(void* handle, long long offset, int origin) {
    View* v = static_cast<View*>(handle);
    long long to = origin == SEEK_SET ? offset : origin == SEEK_CUR ? v->at + offset : v->size + offset;
    if (to < 0 || to > v->size) return -1;
    v->at = to;
    return 0;
}

long long TellSoundfontView(void* handle) { return static_cast<View*>(handle)->at; }

int CloseSoundfontView(void* handle) {
    View* v = static_cast<View*>(handle);
    std::fclose(v->file);
    delete v;
    return 0;
}
