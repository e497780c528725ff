/*
 * Builds, combines, inverts and prints 4x4 matrices that act on column vectors, so in a * b the
 * matrix b is applied first and translation sits in column 3. The indexed accessors resolve
 * elements through one table of member pointers, which ties the row + column * 4 order to the
 * named fields. The builders start from a zero or identity matrix and fill in named fields, and
 * TRS extends the result of Rotate. Determinant and Inverse work in double and narrow to float at
 * the end, because differences of products lose precision quickly.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Column-major order, matching the field declarations.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// Widens to double before the caller multiplies, so the minors below are not rounded in float.
// There is no range check: row and column must be 0 to 3.
double At(const Matrix4x4& m, int row, int column) { return m.*kElements[row + column * 4]; }

}  // namespace

// The const overload casts const away and calls this, so the body must not modify the matrix.
// Index 6, for example, is m21: row 2, column 1.
float& Matrix4x4::operator[](int32_t index) {
  if (index < 0 || index >= 16) throw std::out_of_range("Invalid matrix index!");
  return this->*kElements[index];
}

float& Matrix4x4::operator()(int32_t row, int32_t column) {
  // Row and column are checked separately because a bad pair can still give a valid table index:
  // (4, 0) would give 4, which is m01.
  if (row < 0 || row >= 4 || column < 0 || column >= 4) throw std::out_of_range("Invalid matrix index!");
  return this->*kElements[row + column * 4];
}

Vector4 Matrix4x4::GetColumn(int32_t index) const {
  // Checked here so that the message names the column; the element accessor would throw its
  // general matrix index message instead.
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid column index!");
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int32_t index) const {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid row index!");
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int32_t index, Vector4 column) {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid column index!");
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int32_t index, Vector4 row) {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid row index!");
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

// With a bottom row of 0 0 0 1, w is 1 and the result equals MultiplyPoint3x4. The divide matters
// for projections such as Perspective, where w depends on the point's depth.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector3 v = MultiplyPoint3x4(p);
  const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  const float k = 1.0f / w;
  return {v.x * k, v.y * k, v.z * k};
}

bool Matrix4x4::isIdentity() const {
  for (int i = 0; i < 16; ++i) {
    // Multiples of 5 (0, 5, 10, 15) are the diagonal in column-major order. The comparison is
    // exact, so rounding noise in one element is enough to return false.
    if ((*this)[i] != ((i % 5 == 0) ? 1.0f : 0.0f)) return false;
  }
  return true;
}

Vector3 Matrix4x4::lossyScale() const {
  Vector3 scale(GetColumn(0).magnitude(), GetColumn(1).magnitude(), GetColumn(2).magnitude());
  // Lengths carry no sign, so the determinant of the upper 3x3 part tells whether an odd number of
  // axes is mirrored. The sign goes to x whichever axis it came from: Scale(1, -2, 3) reports (-1,
  // 2, 3). Two mirrored axes cancel out and report as positive.
  const double det3 = At(*this, 0, 0) * (At(*this, 1, 1) * At(*this, 2, 2) - At(*this, 2, 1) * At(*this, 1, 2)) -
                      At(*this, 0, 1) * (At(*this, 1, 0) * At(*this, 2, 2) - At(*this, 2, 0) * At(*this, 1, 2)) +
                      At(*this, 0, 2) * (At(*this, 1, 0) * At(*this, 2, 1) - At(*this, 2, 0) * At(*this, 1, 1));
  if (det3 < 0.0) scale.x = -scale.x;
  return scale;
}

// Fits the sign choice in lossyScale: for Scale(1, -2, 3) the up column points down, which gives
// half a turn about z, and that turn times the scale (-1, 2, 3) restores the original matrix.
Quaternion Matrix4x4::rotation() const {
  // Forward and up columns only: a mirrored x column (negative lossy x scale) does not disturb them.
  return Quaternion::LookRotation({m02, m12, m22}, {m01, m11, m21});
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& m) {
  Matrix4x4 t;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) t(row, column) = m(column, row);
  return t;
}

float Matrix4x4::Determinant(const Matrix4x4& m) {
  auto a = [&](int r, int c) { return At(m, r, c); };
  // s0 to s5 are the 2x2 minors of rows 0 and 1 over the column pairs 01, 02, 03, 12, 13, 23; c0
  // to c5 are the same for rows 2 and 3. Each product in the sum pairs complementary columns, such
  // as s0 (columns 0, 1) with c5 (columns 2, 3).
  const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& m) {
  // Cofactors from the 2x2 minors of the top and bottom row pairs, in double.
  auto a = [&](int r, int c) { return At(m, r, c); };
  const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Only an exact zero counts as singular; a nearly singular matrix is still inverted and gives
  // very large elements. NaN or infinity in the determinant also ends up here.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  const double k = 1.0 / det;

  double inv[4][4];
  // Adjugate divided by the determinant. Columns 0 and 1 of the inverse use the bottom minors c,
  // columns 2 and 3 the top minors s.
  inv[0][0] = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
  inv[0][1] = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
  inv[0][2] = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
  inv[0][3] = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
  inv[1][0] = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
  inv[1][1] = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
  inv[1][2] = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
  inv[1][3] = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
  inv[2][0] = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
  inv[2][1] = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
  inv[2][2] = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
  inv[2][3] = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
  inv[3][0] = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
  inv[3][1] = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
  inv[3][2] = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
  inv[3][3] = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;

  Matrix4x4 result;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) result(row, column) = static_cast<float>(inv[row][column]);
  return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
  // Multiplying column i of the rotation by scale component i equals Rotate(q) * Scale(scale)
  // without a full product. The position is written afterwards into column 3, so neither rotation
  // nor scale affects it.
  Matrix4x4 m = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    m(row, 0) *= scale.x;
    m(row, 1) *= scale.y;
    m(row, 2) *= scale.z;
  }
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 m = identity();
  m.m03 = v.x;
  m.m13 = v.y;
  m.m23 = v.z;
  return m;
}

// Expects a unit quaternion, as nothing is normalised here. For a quarter turn about y, q = (0,
// 0.7071, 0, 0.7071), yy and wy are both 1, so m02 = 1 and m22 = 0: forward (0, 0, 1) becomes (1,
// 0, 0).
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 m;
  m.m00 = 1.0f - (yy + zz);
  m.m10 = xy + wz;
  m.m20 = xz - wy;
  m.m01 = xy - wz;
  m.m11 = 1.0f - (xx + zz);
  m.m21 = yz + wx;
  m.m02 = xz + wy;
  m.m12 = yz - wx;
  m.m22 = 1.0f - (xx + yy);
  // A new matrix is all zero, so m33 has to be set for points to keep w = 1.
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 m;
  m.m00 = v.x;
  m.m11 = v.y;
  m.m22 = v.z;
  m.m33 = 1.0f;
  return m;
}

// The view looks down negative z, hence the minus in m22. With zNear 1 and zFar 3, m22 is -1 and
// m23 is -2, so z = -1 maps to -1 and z = -3 maps to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m = identity();
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}

// fov is the full vertical angle in degrees; at 90, f is 1. m32 = -1 puts -z into w for the later
// divide, and m33 must stay 0. With zNear 1 and zFar 3, z = -3 gives 3 with w = 3, so the far
// plane lands on 1.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 m;
  m.m00 = f / aspect;
  m.m11 = f;
  m.m22 = (zFar + zNear) / (zNear - zFar);
  m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
  m.m32 = -1.0f;
  return m;
}

std::string Matrix4x4::ToString() const {
  std::string s;
  char buffer[96];
  for (int row = 0; row < 4; ++row) {
    std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(row, 0), (*this)(row, 1), (*this)(row, 2),
                  (*this)(row, 3));
    s += buffer;
  }
  return s;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // Filled separately from the operands, so m = m * n reads unmodified values throughout.
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      r(row, column) =
          a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) + a(row, 3) * b(3, column);
  return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Looser than isIdentity: a matrix can compare equal to identity() here and still fail that exact
// test.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i)
    if (a.GetColumn(i) != b.GetColumn(i)) return false;
  return true;
}

}  // namespace engine
