// 4x4 float matrix laid out column by column like the engine's (fields m<row><column>), for TRS
// transforms, projections and transforming points and directions.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  // Declared column by column, so index i of operator[] is row i % 4, column i / 4.
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
      : m00(column0.x),
        m10(column0.y),
        m20(column0.z),
        m30(column0.w),
        m01(column1.x),
        m11(column1.y),
        m21(column1.z),
        m31(column1.w),
        m02(column2.x),
        m12(column2.y),
        m22(column2.z),
        m32(column2.w),
        m03(column3.x),
        m13(column3.y),
        m23(column3.z),
        m33(column3.w) {}

  // Checked: throws std::out_of_range("Invalid matrix index!").
  float& operator[](int32_t index);
  float operator[](int32_t index) const { return const_cast<Matrix4x4&>(*this)[index]; }
  // The element at row, column.
  float& operator()(int32_t row, int32_t column);
  float operator()(int32_t row, int32_t column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

  Vector4 GetColumn(int32_t index) const;
  Vector4 GetRow(int32_t index) const;
  void SetColumn(int32_t index, Vector4 column);
  void SetRow(int32_t index, Vector4 row);
  // The translation part (column 3).
  constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

  // Full transform with the perspective divide.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform: rotation, scale and translation, no divide.
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  }
  // Direction: rotation and scale only.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
  }

  // Zero matrix for a singular one.
  Matrix4x4 inverse() const { return Inverse(*this); }
  Matrix4x4 transpose() const { return Transpose(*this); }
  float determinant() const { return Determinant(*this); }
  bool isIdentity() const;
  // Column lengths, the x scale negated when the matrix mirrors. Exact for TRS matrices with positive
  // or mirrored-x scale; an approximation under shear.
  Vector3 lossyScale() const;
  // Rotation of the upper 3x3 part with scale removed.
  Quaternion rotation() const;

  void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }

  static Matrix4x4 Inverse(const Matrix4x4& m);
  static Matrix4x4 Transpose(const Matrix4x4& m);
  static float Determinant(const Matrix4x4& m);
  // Translation * Rotation * Scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 vector);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 vector);
  // Projections in the OpenGL clip convention (z in [-1, 1]).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

  std::string ToString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
// Column by column with the approximate Vector4 rule.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) { return os << m.ToString(); }

}  // namespace engine
