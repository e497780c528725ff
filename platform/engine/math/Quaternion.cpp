/*
 * Creates rotation quaternions from angles, axes and directions, converts them back, and
 * interpolates between them. Angles are degrees at the interface and radians, mostly halved,
 * inside. The conversions compute in double and narrow to float when building the result.
 * LookRotation goes through an orthonormal matrix and falls back to FromToRotation when up gives
 * no usable roll. The interpolations and the matrix conversion finish in Normalize, which replaces
 * a degenerate result with identity.
 */
#include "platform/engine/math/Quaternion.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Wraps degrees into [0, 360), never returning 360 itself.
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 on the next line.
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  auto f = static_cast<float>(d);
  // Tested after narrowing, because a double just below 360 can round up to 360.0f.
  return f >= 360.0f ? 0.0f : f;
}

// Rotation matrix (row, column) to quaternion, choosing the best conditioned diagonal term.
Quaternion FromRotationMatrix(const double m[3][3]) {
  // For a rotation matrix, trace + 1 is 4w². A positive trace means w is above 0.5; otherwise the
  // largest diagonal element marks the largest of x, y and z, which is then at least 0.5. In each
  // branch s is four times the chosen component, so the divisions never use a small s.
  const double trace = m[0][0] + m[1][1] + m[2][2];
  double qx, qy, qz, qw;
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m[2][1] - m[1][2]) / s;
    qy = (m[0][2] - m[2][0]) / s;
    qz = (m[1][0] - m[0][1]) / s;
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2.0;
    qw = (m[2][1] - m[1][2]) / s;
    qx = 0.25 * s;
    qy = (m[0][1] + m[1][0]) / s;
    qz = (m[0][2] + m[2][0]) / s;
  } else if (m[1][1] > m[2][2]) {
    // Half a turn about y has the diagonal (-1, 1, -1) and trace -1, so it comes here: s = 4, qy =
    // 1, qw = 0.
    const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2.0;
    qw = (m[0][2] - m[2][0]) / s;
    qx = (m[0][1] + m[1][0]) / s;
    qy = 0.25 * s;
    qz = (m[1][2] + m[2][1]) / s;
  } else {
    const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2.0;
    qw = (m[1][0] - m[0][1]) / s;
    qx = (m[0][2] + m[2][0]) / s;
    qy = (m[1][2] + m[2][1]) / s;
    qz = 0.25 * s;
  }
  return Quaternion::Normalize(
      {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

struct Dir {
  double x, y, z;
};

Dir Cross(Dir a, Dir b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double DirDot(Dir a, Dir b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(Dir a) { return std::sqrt(DirDot(a, a)); }
Dir Scaled(Dir a, double k) { return {a.x * k, a.y * k, a.z * k}; }

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  const double cx = std::cos(hx), sx = std::sin(hx);
  const double cy = std::cos(hy), sy = std::sin(hy);
  const double cz = std::cos(hz), sz = std::sin(hz);
  // Expanded product AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
  const double n2 =
      static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z + static_cast<double>(w) * w;
  // Written as a negated test so that NaN is rejected along with the zero quaternion.
  if (!(n2 > 0.0) || !std::isfinite(n2)) return Vector3::zero();
  // Dividing by the squared length makes the matrix a pure rotation even when the quaternion is
  // not normalised.
  const double s = 2.0 / n2;
  const double qx = x, qy = y, qz = z, qw = w;
  const double m00 = 1.0 - s * (qy * qy + qz * qz), m02 = s * (qx * qz + qw * qy);
  const double m10 = s * (qx * qy + qw * qz), m12 = s * (qy * qz - qw * qx);
  const double m20 = s * (qx * qz - qw * qy), m22 = 1.0 - s * (qx * qx + qy * qy);

  // The matrix is Ry * Rx * Rz: m12 = -sin(x), (m02, m22) = cos(x) * (sin(y), cos(y)).
  const double sinX = std::clamp(-m12, -1.0, 1.0);
  // Never negative, so the pitch stays within -90 to 90 before wrapping; a pitch of -30 is
  // returned as 330.
  const double cosX = std::hypot(m02, m22);
  const double ax = std::atan2(sinX, cosX);
  // Gimbal lock: y and z turn about the same axis; all of it goes into y.
  const double ay = cosX > 1e-6 ? std::atan2(m02, m22) : std::atan2(-m20, m00);
  // z from what is left once y and x are undone, so that a noisy y near the lock is compensated.
  const double ca = std::cos(ax), sa = std::sin(ax), cb = std::cos(ay), sb = std::sin(ay);
  // The two arguments are sin(z) and cos(z), read from the first column of the matrix after y and
  // x are undone.
  const double az = std::atan2(ca * m10 + sa * (sb * m00 + cb * m20), cb * m00 - sb * m20);
  return {WrapDegrees(ax * kRad2Deg), WrapDegrees(ay * kRad2Deg), WrapDegrees(az * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const double len = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                               static_cast<double>(axis.z) * axis.z);
  if (len < Vector3::kEpsilon) return identity();
  const double half = angle * kDeg2Rad * 0.5;
  // Dividing by the length lets callers pass an axis of other than unit length: 90 degrees about
  // (0, 2, 0) still gives y = 0.7071.
  const double k = std::sin(half) / len;
  return {static_cast<float>(axis.x * k), static_cast<float>(axis.y * k), static_cast<float>(axis.z * k),
          static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = Normalize(*this);
  // Rounding can leave w slightly beyond 1, which would make both acos and the square root below
  // NaN.
  const double qw = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
  // A negative w gives an angle above 180: (0, -0.7071, 0, -0.7071) comes out as 270 about (0, -1,
  // 0), the same rotation as 90 about up.
  angle = static_cast<float>(2.0 * std::acos(qw) * kRad2Deg);
  const double s = std::sqrt(1.0 - qw * qw);
  if (s < 1e-6) {
    axis = Vector3::right();
  } else {
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
  }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Dir f0{forward.x, forward.y, forward.z};
  const double fl = Length(f0);
  if (fl < Vector3::kEpsilon) return identity();
  const Dir f = Scaled(f0, 1.0 / fl);
  Dir r = Cross({upwards.x, upwards.y, upwards.z}, f);
  const double rl = Length(r);
  if (rl < 1e-9) {
    // Up is parallel to forward (or zero): any roll will do, take the shortest turn from forward.
    return FromToRotation(Vector3::forward(), forward);
  }
  r = Scaled(r, 1.0 / rl);
  // Already unit length, since f and r are perpendicular unit vectors. This replaces the caller's
  // up, which need not be perpendicular to forward.
  const Dir u = Cross(f, r);
  // The axes form the columns, so the rotation takes x, y and z onto r, u and f.
  const double m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
  return FromRotationMatrix(m);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  Dir a{fromDirection.x, fromDirection.y, fromDirection.z};
  Dir b{toDirection.x, toDirection.y, toDirection.z};
  const double la = Length(a), lb = Length(b);
  if (la < Vector3::kEpsilon || lb < Vector3::kEpsilon) return identity();
  a = Scaled(a, 1.0 / la);
  b = Scaled(b, 1.0 / lb);
  const double d = DirDot(a, b);
  // Near this limit the cross product and 1 + d both approach zero, so the general formula below
  // would have no reliable axis.
  if (d < -1.0 + 1e-9) {
    // Opposite directions: half a turn about any axis perpendicular to a.
    Dir axis = Cross(a, {1.0, 0.0, 0.0});
    // The first cross product vanishes when a lies along x; y is then certain to be perpendicular.
    if (Length(axis) < 1e-6) axis = Cross(a, {0.0, 1.0, 0.0});
    axis = Scaled(axis, 1.0 / Length(axis));
    return {static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z), 0.0f};
  }
  // The quaternion halfway between identity and the full turn: (a x b, 1 + a.b), normalised.
  const Dir c = Cross(a, b);
  // From forward (0, 0, 1) to right (1, 0, 0), c is (0, 1, 0) and qw is 1, giving (0, 0.7071, 0,
  // 0.7071): 90 degrees about up.
  const double qw = 1.0 + d;
  const double n = std::sqrt(DirDot(c, c) + qw * qw);
  return {static_cast<float>(c.x / n), static_cast<float>(c.y / n), static_cast<float>(c.z / n),
          static_cast<float>(qw / n)};
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n2 = Dot(q, q);
  // A zero quaternion has no inverse; returning the bare conjugate avoids dividing by zero.
  if (!(n2 > 0.0f)) return {-q.x, -q.y, -q.z, q.w};
  return {-q.x / n2, -q.y / n2, -q.z / n2, q.w / n2};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q count as the same rotation, and the cap keeps rounding from
  // pushing acos out of its domain.
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  // The cutoff reports rotations closer than about 0.16 degrees as 0, and RotateTowards then snaps
  // to its target.
  return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  double dot = static_cast<double>(Dot(a, b));
  double sign = 1.0;
  if (dot < 0.0) {  // the shorter arc
    dot = -dot;
    sign = -1.0;
  }
  double wa, wb;
  // Below roughly 1.8 degrees between the quaternions, sin(theta) gets too small to divide by
  // comfortably; linear weights are nearly identical there and Normalize restores the length.
  if (dot > 0.9995) {
    wa = 1.0 - t;
    wb = t;
  } else {
    const double theta = std::acos(std::min(dot, 1.0));
    const double sinTheta = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  // Negating the weight of b equals blending towards -b, the same rotation reached by the shorter
  // way.
  wb *= sign;
  return Normalize({static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                    static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  const float wb = Dot(a, b) < 0.0f ? -t : t;
  const float wa = 1.0f - t;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Also keeps the division below from having a zero divisor.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. The cap at 1 prevents overshooting, while a
  // negative step gives a negative t and turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float mag = std::sqrt(Dot(q, q));
  // The negated comparison catches NaN as well as tiny lengths, and isfinite catches an overflowed
  // sum of squares.
  if (!(mag >= Mathf::Epsilon) || !std::isfinite(mag)) return identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace engine
