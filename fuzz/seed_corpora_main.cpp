// Writes the fuzz targets' seed corpora: tornelio-fuzz-seeds DIR.

#include <cstdio>

#include "fuzz/seed_corpora.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: tornelio-fuzz-seeds PASTA\n");
    return 2;
  }
  if (!tornelio::fuzz::WriteSeedCorpora(argv[1])) {
    std::fprintf(stderr, "não foi possível escrever em %s\n", argv[1]);
    return 1;
  }
  return 0;
}
