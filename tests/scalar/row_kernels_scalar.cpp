// row_kernels_scalar.cpp -- the row kernels built without SIMD, as on processors other than
// x86-64, so that the converter tests run on the portable path too.
#undef __SSE2__
#include "window/row_kernels.cpp"
